// Module 601 from the menu item to its files: golden runs of the main paths of the
// rectangular torsion design, its edge cases, the checks of dialog 108's read-back and
// the dialog routine GPDLGDT called on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "kernel/file_names.h"
#include "text/units.h"
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"
#include "text/paths.h"
#include "torsion/clause_values.h"
#include "torsion/remedy_typed.h"
#include "torsion/torsion.h"
#include "torsion/torsion_dialog.h"

namespace zoq::test::design_test {
namespace {

const ModuleFiles kFiles{"矩形截面受扭设计.OUT", "zoq0601.tex", "zoq-0601.TXT"};

// The script of one calculation: the menu item, the fields that differ from the
// defaults (b 250, h 500, a 40, c 30, C25, 300/300, φ6, 2 legs, ζ 1.2), the calculate
// button and the result fields.
std::string calculation(const std::string& fields) {
  using namespace dlg108;
  return Script().menu(40058).str() + fields +
         Script()
             .button(kCalculate)
             .print(dlg::kResult)
             .print(dlg::kResult2)
             .print(dlg108::kTieLine)
             .print(dlg::kResult3)
             .print(dlg108::kBarLine)
             .str();
}

// The transcript, the brief report and the book of a run, as one text to search.
std::string everything(const ProgramRun& run) {
  std::string all = run.transcript;
  for (const std::string& name : {kFiles.report, kFiles.book}) {
    for (const std::string& line : read_lines(run.file(name))) all += line + "\n";
  }
  return all;
}

// The tie diameter list: φ6 1, φ6.5 2, φ8 3, φ10 4.
const GoldenCase kCases[] = {
    // The worked case: T 20, V 100, M 50 (checked by hand in single precision: Wt
    // 13.021e6, Tcr 2.894, βt 1.169 → 1.0, Asv/s 0.394, Ast1/s 0.479, Σ 1.352, sv 41.9,
    // st 59.1, Astl 724.2 ≥ 315.5, αs 0.079, ξ 0.083, As 420.0, share 0.221, 580.0).
    {"601-shear-torsion-bending",
     "set 1015 20\nset 1019 100\nset 1021 50\npick 1054 3\n",
     {"1025: T＞0.175FtWt=2.89kN·m,V＞0.35Ftbho, 算剪,扭承载力", "1026: 满足受扭截面尺寸限制条件！",
      "1049: 抗扭纵向钢筋截面积AstL=724.2mm^2", "1050: 抗弯纵筋As=420.0mm^2;ξ=0.083;ρ=0.365%"}},
    // The worked case with nine legs of φ8 (50.3 mm²), worked by hand: Asv/s 0.394 over
    // nine legs, 0.0438 a leg; the outer leg carries Ast1/s 0.479 as well, 0.5228 mm²/mm,
    // s ≤ 50.3 / 0.5228 = 96.2 → 90 mm (0.559). The total of all legs, 9 × 0.0438 + 2 ×
    // 0.479 = 1.352, gave 334.9 and the torsion alone 105.0 → 100 mm (0.503, short).
    {"601-nine-legs",
     "set 1015 20\nset 1019 100\nset 1021 50\npick 1054 3\nset 1059 9\n",
     {"1028: Asv/s=1.352;Ast1/s=0.479;算出s=96.2mm;采用s=90mm"}},
    // Within 6.4.2 with a moment: the detailing lines, then the bending steel. Both show
    // on screen: Astl,min = 0.6√2 × 1.27/270 × 250 × 500 = 498.9 mm² and the spacing
    // 2 × 28.3/(250 × 0.28 × 1.27/270) = 171.9 mm in 1049, the bending steel in 1050.
    {"601-detailing-then-bending",
     "set 1015 10\nset 1019 0\nset 1021 50\n",
     {"1028: 满足砼规6.4.2条, 可不计算但按砼规9.2.5,9.2.9,9.2.10构造要求配筋", "1049: AstL= 498.9mm^2,箍筋间距s= 171 mm",
      "1050: 抗弯纵筋As=420.0mm^2;ξ=0.083;ρ=0.365%"}},
    // Worked by hand (a short python3 calculation in single precision from GB 50010 6.4.1,
    // 6.4.2, 9.2.5, 9.2.10 and Table 9.2.9, independent of the program): b 250, h 300,
    // C35 (ft 1.57), bars 300, ties of grade 400 (fyv 360), φ8, T 5 kN·m alone. Wt =
    // 250² × 650/6 = 6.771e6, Tcr 1.86 < 5; T/Wt = 0.738 ≤ 0.7 ft = 1.099: detailing only.
    // Astl,min = 0.6√2 × 1.57/270 × 250 × 300 = 370.1 mm², four bars of 12 (452.4). The
    // least tie ratio 0.28 × 1.57/360 allows 2 × 50.3/(250 × 0.00122) = 329 mm; Table
    // 9.2.9 (h ≤ 300, V ≤ 0.7 ft b h0), to which 9.2.10 sends the ties, allows 200.
    {"601-detailing-shallow-beam",
     "set 1119 300\npick 1035 4\npick 1037 4\npick 1054 3\nset 1015 5\nset 1019 0\nset 1021 0\n",
     {"1028: 满足砼规6.4.2条,", "1050: AstL= 370.1mm^2,箍筋间距s= 200 mm"}},
    // Torsion alone without moment: Step 21 and both verdicts.
    {"601-torsion-alone", "set 1015 20\nset 1019 0\nset 1021 0\n",
     {"1049: ρsv=", "1050: AstL="}},
    // Worked by hand from GB 50010 6.4.7 (compression with torsion, 0.07 N/A with A = b h
    // the area of the section, N at most 0.3 fc A): b 200, h 270, a 39, c 35, C45 (fc
    // 21.1, ft 1.80), bars and ties of 400 (360), φ6 (28.3), ζ 1.6, T 7.81, N 405.6 held at
    // 0.3 × 21.1 × 54000 = 341820 N, V 0. Wt = 200² × 610/6 = 4.0667e6, Acor = 130 × 200,
    // ucor 660; 0.07 × 341820/54000 = 0.4431 (before 0.07 N/(b h0) = 0.5089); Ast1/s =
    // (7.81e6 - (0.63 + 0.4431) × 4.0667e6)/(1.2√1.6 × 360 × 26000) = 0.2426 (before
    // 0.2237), s = 28.3/0.2426 = 116.7 → 110 (before 120), Astl = 1.6 × 0.2426 × 660 =
    // 256.1 ≥ ρtl,min b h = 229.1 (before 236.2). a 39 holds the bars of 8 (h < 300) at c 35:
    // 35 + 4 = 39 (a 35 stops the design, its h0 too deep); h0 enters none of these figures.
    {"601-compression-over-the-section-area",
     "set 1089 200\nset 1119 270\nset 1057 39\nset 1042 35\npick 1035 6\npick 1036 4\npick 1037 4\npick 1051 7\n"
     "set 1015 7.81\nset 1017 405.6\nset 1019 0\nset 1021 0\n",
     {"1028: Ast1/s=0.2426;算出s=116.7mm;采用的箍筋间距s=110mm", "1050: AstL=256.1mm^2,ρtL=0.474%＞ρtL,min=0.424%,满足要求!"}},
    // A compressed member with shear: the ties of the axial-force path.
    {"601-compression-with-shear", "set 1015 20\nset 1017 200\nset 1019 100\nset 1021 0\n",
     {"1028: Asv/s=", "1049: ρsv="}},
    // A tension with torsion alone.
    {"601-tension-torsion-alone", "set 1015 20\nset 1017 -100\nset 1019 0\nset 1021 0\n", {"1049: ρsv="}},
    // Worked by hand from GB 50010 6.4.17 and 6.4.18 (a short python3 calculation in single
    // precision, independent of the program): b 300, h 600, a 40, c 30, C30 (ft 1.43), bars
    // and ties of 400 (360), φ8 (50.3) two legs, ζ 1.2, T 15, N -400, V 200. Wt 22.5e6; the
    // torque limit (0.175 × 1.43 - 0.1 × 400000/180000) × 22.5e6 = 0.63 (before 5.63); the
    // shear limit 0.5(0.7 × 1.43 × 300 × 560 - 0.2 × 400000) = 44.08 kN (before 84.08); βt
    // 0.792; the torsion (0.5005 - 0.4444) × 0.792 × 22.5e6 off 15e6: St 220.3; the shear
    // 200000 - (168168 - 80000)(1.5 - 0.792) = 137617 N, Asv/s 0.683 (before 81013 N, Sv
    // 250.3); S = 1/(1/220.3 + 1/147.4) = 88.3, s 80 (before 117.2 and 110).
    {"601-tension-with-shear",
     "set 1089 300\nset 1119 600\npick 1035 3\npick 1036 4\npick 1037 4\npick 1054 3\n"
     "set 1015 15\nset 1017 -400\nset 1019 200\nset 1021 0\n",
     {"1025: T＞(0.175Ft-0.1N/A)Wt=0.63kN·m,V＞0.5(0.7Ftbho-0.2N), 算剪,扭承载力"}},
    // A concentrated load at 0.3 m: λ 0.65 held at 1.5.
    {"601-concentrated-load", "set 1015 20\nset 1019 100\nset 1021 0\ncheck 1060 1\nset 1046 0.3\n",
     {"1049: ρsv="}},
    // A torque below 0.175 ft Wt: no reinforcement.
    {"601-below-threshold", "set 1015 2.5\nset 1019 100\nset 1021 0\n",
     {"1025: T≤0.175FtWt=2.89kN, 仅需计算受剪承载力", "1026: 请使用ZOQ相应菜单项计算", "1028: \n"}},
    // The section limit exceeded.
    {"601-section-too-small", "set 1015 40\nset 1019 100\nset 1021 0\n",
     {"1026: V/(b×h0)+T/(0.8×Wt)>0.25βc×Fc", "1028: 错误！不满足截面尺寸限制条件！", "1049: \n"}},
    // Worked by hand (GB 50010 6.4.2, 6.4.8, 6.4.12, 9.2.10): b 540, h 600, a 40, c 30, C40
    // (fc 19.1, ft 1.71), bars of 400, ties φ14 (153.9) of 235 (fyv 210) in two legs, ζ 1.2,
    // T 26.18, V 258.55, M 0. Wt = 540² × 1260/6 = 61.236e6; Tcr = 0.175 × 1.71 × Wt = 18.32
    // < T; Vc = 0.35 × 1.71 × 540 × 560 = 180.99 kN < V; τ2 = 0.855 + 0.4275 = 1.28 > 0.7 ft
    // = 1.197; βt = 1.5/(1 + 0.5 × 258550 × 61.236e6/(26.18e6 × 540 × 560)) = 0.750; the
    // concrete carries the shear (258550 − 0.7 × 0.75 × 1.71 × 540 × 560 < 0) and the
    // torque (26.18e6 − 0.35 × 0.75 × 1.71 × 61.236e6 < 0): the ties of ρsv,min = 0.28 ×
    // 1.71/210 = 0.00228, s = 2 × 153.9/(540 × 0.00228) = 250.0 mm exactly, within Table
    // 9.2.9 (350). ρsv = 307.8/(540 × 250) = 0.00228 = ρsv,min meets 9.2.10 ("错误！...不满足"
    // before). Astl,min = 0.6√(26.18e6/(258550 × 540)) × 1.71/360 × 540 × 600 = 399.9.
    {"601-ties-at-the-least-ratio",
     "set 1089 540\nset 1119 600\npick 1035 5\npick 1036 4\npick 1037 1\npick 1054 6\n"
     "set 1015 26.18\nset 1017 0\nset 1019 258.55\nset 1021 0\n",
     {"1049: ρsv=0.228%≥ρsv,min=0.228%,满足配箍率要求!"}},
    // Worked by hand (GB 50010 6.2.10, 8.5.1 and 9.2.5): b 250, h 500, a 40, c 30, C30 (fc
    // 14.3, ft 1.43), bars of 400 (fy 360), T 10, V 20, M 10: Wt = 13.021e6, Tcr = 3.26 < T;
    // τ2 = 20000/(250 × 460) + 10e6/13.021e6 = 0.174 + 0.768 = 0.942 ≤ 0.7 ft = 1.001:
    // detailing of the torsion, then the bending steel: αs = 10e6/(14.3 × 250 × 460²) =
    // 0.0132, ξ = 0.0133, As = 14.3 × 0.0133 × 250 × 460/360 = 60.8 mm², below ρmin b h =
    // 0.002 × 250 × 500 = 250.0 (45 ft/fy = 0.179 %): As = 250.0 (60.8 kept before).
    // Within 6.4.2 at the defaults (b 250, c 30, C25: ft 1.27, bars of 300: fy 270), h
    // 300, T 5, no shear (T/(Vb) taken as 2). Mended: the bars were as thin as the area
    // allows. Worked by hand: Astl,min = 0.6√2 × 1.27/270 × 250 × 300 = 299.3 mm²; 9.2.5
    // (at most 200 mm and b apart) puts one space on 190 and two on 240: six bars, 49.9 mm²
    // each, φ8 (6φ8, 301.6 before); GB 50010 9.2.1-2 asks 10 mm at h 300: 6φ10, 471.2.
    {"601-detailing-least-diameter",
     "set 1119 300\nset 1015 5\nset 1019 0\nset 1021 0\n",
     {"1050: AstL= 299.3mm^2,箍筋间距s= 171 mm"}},
    // Worked by hand (GB 50010 6.4.2, 9.2.5, 9.2.1-2 and 9.2.1-3): b 150, h 400, c 55, a
    // 70, C30 (ft 1.43), bars 400 (fy 360), ties 300 (fyv 270), φ6, T 3 alone. Wt = 150² ×
    // 1050/6 = 3.9375e6, T/Wt = 0.762 ≤ 0.7 ft = 1.001: detailing only. Astl,min = 0.6√2 ×
    // 1.43/360 × 150 × 400 = 202.2 mm²; one space on 150 - 110 = 40 and two on 290: six
    // bars, φ10 at least (h ≥ 300). On the faces of width b the two bars stand 150 - 110 -
    // 10 - 10 = 20 mm apart, short of the top bars' 30 mm (and 1.5 d): b needs 110 + 10 +
    // (10 + 30) = 160 mm. Mended: the bars were kept without a word.
    {"601-detailing-bars-too-close",
     "set 1089 150\nset 1119 400\nset 1042 55\nset 1057 70\npick 1035 3\npick 1036 4\nset 1015 3\nset 1019 0\n"
     "set 1021 0\n",
     {"1050: AstL= 202.2mm^2,箍筋间距s= 254 mm;钢筋净距20.0mm<30.0mm,不满足9.2.1条,b应≥160mm"}},
    // Worked by hand (GB 50010 6.4.2, 6.4.17, 6.4.18, 9.2.5, 9.2.10; a short python3
    // calculation from the clauses, independent of the program): b 250, h 500, a 40, c 30,
    // C25 (fc 11.9, ft 1.27), bars and ties of 300 (270), φ6 (28.3) two legs, ζ 1.2, T 6, N
    // -10, V 10. Wt = 13.021e6; T/(Vb) 2.4 → 2, ρtl,min = 0.6√2 × 1.27/270 = 0.399 %,
    // Astl,min 498.9; the torque limit (0.175 × 1.27 − 0.1 × 10000/125000) × Wt = 2.79 < 6;
    // the shear limit 0.5(0.7 × 1.27 × 250 × 460 − 2000) = 50.1 kN ≥ 10; τ2 = 0.087 + 0.461
    // = 0.55 ≤ 0.7 ft − 0.2 N/(b h0) = 0.889 − 0.017 = 0.87: 6.4.2 holds, and the member in
    // tension is designed all the same: βt 1.371 → 1.0, Td = 6e6 − (0.4445 − 0.016) ×
    // 13.021e6 = 0.4206e6, St = 1.2√1.2 × 270 × 83600 × 28.3/Td = 1996.6, held at ρsv,min's
    // 2 × 28.3 × 270/(0.28 × 1.27 × 250) = 171.9 → 170 (ρsv 0.133 % > 0.132 %); Astl =
    // 1.2 × 0.01417 × 1260 = 21.4 → 498.9. Mended: 6.4.2's verdict was in the book alone;
    // 1026 now says it beside the section's ("满足受扭截面尺寸限制条件！" before).
    {"601-tension-within-the-detailing-clause",
     "set 1015 6\nset 1017 -10\nset 1019 10\nset 1021 0\n",
     {"1026: 满足受扭截面尺寸限制条件！满足砼规6.4.2条,仍按计算配筋", "1028: Asv/s=0.028;Ast1/s=0.014;算出s=171.9mm;采用s=170mm",
      "1050: 取AstL=ρtL,min×b×h= 498.9mm^2,ρtL,min=0.399%"}},
    // Worked by hand (GB 50010 6.4.2, 9.2.5, 9.2.1-2, 9.2.1-3, 9.2.10 and Table 9.2.9): b
    // 400, h 600, a 36, c 30, C40 (fc 19.1, ft 1.71), bars and ties of 300 (270), φ6 two
    // legs, T 20 alone. Wt = 400² × 1400/6 = 37.333e6, Tcr 11.17 < 20; T/Wt = 0.536 ≤ 0.7 ft
    // = 1.197: detailing only. Astl,min = 0.6√2 × 1.71/270 × 400 × 600 = 1289.8 mm²; the
    // least tie ratio allows 2 × 28.3/(400 × 0.28 × 1.71/270) = 79.8 → 79 mm. Two spaces
    // on 340 and three on 540: ten bars of 129.0 mm², φ14, whose centres lie 30 + 7 = 37
    // mm from the faces, beyond the a of 36 that h0 = 564 was taken with; bars within a
    // are at most 2(36 − 30) = 12 mm: three spaces on 340 and four on 540, fourteen of
    // 92.1 mm², φ12 (1583.4 mm²), 97.3 and 120.0 mm apart (30 and 25 asked), centres 36
    // mm from the faces. Mended: 10φ14 (1539.4) were taken, beyond a.
    {"601-detailing-bars-within-a",
     "set 1089 400\nset 1119 600\nset 1057 36\npick 1035 5\nset 1015 20\nset 1019 0\nset 1021 0\n",
     {"1050: AstL=1289.8mm^2,箍筋间距s=  79 mm"}},
    {"601-least-bending-steel",
     "pick 1035 3\npick 1036 4\nset 1015 10\nset 1017 0\nset 1019 20\nset 1021 10\n",
     {"1050: 抗弯纵筋As=250.0mm^2;"}},
    // Worked by hand (GB 50010 8.2.1-1, 9.2.1-2): the worked case above with ties of 10 mm
    // and a cover c of 5 mm. The longitudinal bars of a beam 500 deep are at least 10 mm
    // (9.2.1-2), covered 5 < 10 mm; the ties lie outside them, covered 5 − 10 = −5 < 10 mm:
    // the cover is not met and the design stops; c ≥ max(10, 2 × 10) = 20 mm, a ≥ 1.5 × 10
    // = 15 mm and, for the bars' centres c + d/2 at the c named, 20 + 5 = 25 mm (a 40 holds;
// "a≥15mm" before, at which the centres of bars at c 20 stood 25 mm in). Before, the core of c 5 (240 × 490, Acor 117600) was designed:
    // Ast1/s = (20e6 − 0.35 × 1.0 × 1.27 × 13.021e6)/(1.2√1.2 × 270 × 117600) = 0.341
    // mm²/mm, 23.5 % below the 0.445 of c 25 (Acor 90000), the ties outside the section.
    {"601-cover-below-its-bars",
     "set 1042 5\npick 1054 4\nset 1015 20\nset 1019 100\nset 1021 50\n",
     {"1025: 保护层不满足第8.2.1条,应c≥20mm,a≥25mm", "1026: \n", "1028: \n", "1049: \n", "1050: \n"}},
    // Worked by hand (GB 50010 8.2.1-1, 9.2.1-2, 9.2.1-3): b = h = 61, c 20, a 40, ties of
    // 16 mm, T 1 alone. The bars of a beam below 300 are at least 8 mm; the ties, covered
    // 20 − 16 = 4 < 16 mm, need c ≥ 2 × 16 = 32 mm, and a ≥ 32 + 4 = 36 mm; at c 32 a side of
    // 61 leaves no core (61 − 2 × 32 < 0), which the dialog refuses. Two bars of 8 on a face
    // at c 32: b ≥ 2 × 32 + 2 × 8 + 30 = 110 mm (the top face, 30 and 1.5 d), h ≥ 64 + 16 +
    // 25 = 105 mm. There, h0 = 105 − 36 = 69, Wt = 105² × (330 − 105)/6 = 413437.5 and
    // T/(0.8 Wt) = 3.023 > 0.25 × 11.9 = 2.975 (hw/b ≤ 4): the section limit fails; at 111
    // × 106, Wt = 106² × 227/6 = 425095.3, 2.941 ≤ 2.975. Mended: "应c≥32mm,a≥36mm" alone,
    // refused when typed.
    {"601-cover-beyond-the-section",
     "set 1089 61\nset 1119 61\nset 1042 20\npick 1054 7\nset 1015 1\nset 1019 0\nset 1021 0\n",
     {"1025: 保护层不满足第8.2.1条,应c≥32mm,a≥36mm,b≥111mm,h≥106mm", "1049: \n"}},
    // Worked by hand (GB 50010 8.2.1-1, 6.2.10): the worked case at c 5 with M 300. The bars
    // of 10 need c ≥ max(10, 2 × 6) = 12 and a ≥ max(15, 12 + 5) = 17 mm (a 40 holds);
    // αs = 300e6/(1.0 × 11.9 × 250 × 460²) = 0.477 > αs,max = 0.576 × (1 − 0.288) = 0.410
    // at h0 = 500 − 40, which no cover mends. Mended: the stop at the cover hid it, and at
    // c 12 the design stopped at "ξ＞ξb" instead.
    {"601-cover-and-a-moment-beyond-the-section",
     "set 1042 5\nset 1015 20\nset 1019 100\nset 1021 300\n",
     {"1025: 保护层不满足第8.2.1条,应c≥12mm,a≥17mm", "1049: ξ＞ξb, 改配双筋梁或加大截面"}},
    // Worked by hand (GB 50010 8.2.1-1, 6.4.1): b 152, h 366, c 30, a 1, C25, φ6, T 5, V 20.
    // The bars of 10 (h ≥ 300) have a − d/2 = 1 − 5 < 10: the cover stops the design; c 30
    // meets its rule (30 ≥ 10, 30 − 6 ≥ 6) and stays, so the bars' centres stand 30 + 5 = 35
    // mm in: a ≥ 35 (the least c would ask 12 + 5 = 17). At a 35, h0 331: Wt = 152² × (3 ×
    // 366 − 152)/6 = 3.643e6, 20000/(152 × 331) + 5e6/(0.8 × 3.643e6) = 0.398 + 1.716 = 2.113
    // ≤ 0.25 × 11.9 = 2.975: the section stays. Mended: "应c≥12mm,a≥17mm", and at a 17 with c
    // 30 "纵筋重心35.0mm>a=17mm,需a≥35mm".
    {"601-cover-a-for-the-c-given", "set 1089 152\nset 1119 366\nset 1057 1\nset 1015 5\nset 1019 20\n",
     {"1025: 保护层不满足第8.2.1条,应c≥12mm,a≥35mm\n", "1049: \n"}},
    // Worked by hand (GB 50010 6.4.1, 8.2.1-1): the same at T 20, V 100. At a 35 the section
    // limit fails: 100000/(152 × 331) + 20e6/(0.8 × 3.643e6) = 1.988 + 6.863 = 8.85 > 2.975.
    // b and h grown together: at 253 × 467 (h0 432), Wt = 253² × (1401 − 253)/6 = 12.247e6,
    // 100000/(253 × 432) + 20e6/(0.8 × 12.247e6) = 0.915 + 2.041 = 2.956 ≤ 2.975 (hw/b
    // 1.71); at 252 × 466, Wt = 12.129e6, 0.921 + 2.061 = 2.982 > 2.975. Mended: the cover
    // stop hid the section limit, which stopped the next press.
    {"601-cover-and-the-section-limit", "set 1089 152\nset 1119 366\nset 1057 1\nset 1015 20\nset 1019 100\n",
     {"1025: 保护层不满足第8.2.1条,应c≥12mm,a≥35mm,b≥253mm,h≥467mm"}},
    // Worked by hand (GB 50010 9.2.1-2, 6.4.1, 6.4.2): b 152, h 366, a 17, c 30, C25 (fc
    // 11.9, ft 1.27), φ6, T 5, V 20, M 50. The covers hold (c 30 ≥ 10, 30 − 6 ≥ 6, 17 − 5 ≥
    // 10). Wt = 152² × (3 × 366 − 152)/6 = 3.643e6, Tcr = 0.175 × 1.27 × 3.643e6 = 0.81 <
    // 5; at h0 = 366 − 17 = 349, V 20 < 0.35 × 1.27 × 152 × 349 = 23.58 kN, hw/b 2.30,
    // 20000/(152 × 349) + 5e6/(0.8 × 3.643e6) = 0.377 + 1.716 = 2.09 ≤ 0.25 × 11.9 = 2.975,
    // and 0.377 + 1.373 = 1.75 > 0.7 × 1.27 = 0.889: designed. The ties at h0 349 (βt 1.319
    // → 1, nAsv1/s −0.038 → 0, Ast1/s = 3.381e6/(1.2√1.2 × 270 × 28152) = 0.338, s = 28.3/0.338
    // = 83.6 → 80, Astl 1.2 × 0.338 × 796 = 323.2 ≥ 201.4), then the stop: the bars of 10 (h
    // ≥ 300) stand 30 + 5 = 35 mm in, beyond a 17: h0 is 18 mm too deep, a ≥ 35. Mended: the
    // design gave AstL and As at h0 349.
    {"601-design-bars-beyond-a",
     "set 1089 152\nset 1119 366\nset 1057 17\nset 1015 5\nset 1019 20\nset 1021 50\n",
     {"1026: 满足受扭截面尺寸限制条件！", "1028: 纵筋重心35.0mm>a=17mm,需a≥35mm\n", "1049: \n", "1050: \n"}},
    // Worked by hand (GB 50010 9.2.5, 9.2.1, 8.2.1-1): b 600, h 70, c 30, a 30, C25 (ft 1.27),
    // 300 (270), T 0.6, V 0.1, within 6.4.2: ρtl,min = 0.6√2 × 1.27/270 = 0.399 % (T/(Vb) =
    // 10, taken 2), Astl = 0.003991 × 600 × 70 = 167.6 mm²; 9.2.5 (the shorter side, 70 mm,
    // at most) puts 8 gaps on 540 and 1 on 10: 18 bars of 8 (h < 300), 904.8 mm². Their
    // centres 30 + 4 = 34 mm in pass a 30: a ≥ 34; on the faces of h the two bars' centres
    // stand 70 − 60 − 8 = 2 mm apart, less than d: they overlap, h ≥ 2 × 30 + 8 + 8 + 25 =
    // 101. Mended: "钢筋净距-6.0mm<25.0mm" (a spacing below nothing), and the two rules'
    // 113 bytes cut at the field's 95; now "钢筋放不下" in both files, and the rules with both
    // figures at once in the result line.
    {"601-overlapping-bars-beyond-a",
     "set 1089 600\nset 1119 70\nset 1057 30\nset 1015 0.6\nset 1019 0.1\nset 1021 0\n",
     {"1050: AstL= 167.6mm^2,箍筋间距s=  71 mm;钢筋放不下,净距不满足9.2.1条,需a≥34mm,h≥101mm"}},
    // Worked by hand (GB 50010 8.2.1-1, 9.2.1-2, 6.4.1): b 250, h 150, c 4, a 40, C25 (fc 11.9),
    // ties φ6.5, T 40, V 150, M 50. Below 300 mm the bars are at least 8 mm: c 4 < 8 and
    // 4 − 6.5 < 6.5 stop the design; c ≥ max(8, 2 × 6.5) = 13. The section that holds the
    // section limit at a 40 (hw/b taken at the a named, k 0.25 throughout), b and h grown
    // together from 250 × 150: at 474 × 374, Wt = 374² × (3 × 474 − 374)/6 = 24.432e6,
    // 150000/(474 × 334) + 40e6/(0.8 × 24.432e6) = 0.948 + 2.046 = 2.994 > 2.975; at 475 ×
    // 375, Wt = 24.609e6, 0.943 + 2.032 = 2.974 ≤ 2.975. A section 375 deep takes bars of 10
    // (9.2.1-2), whose centres stand 13 + 5 = 18 mm in: a ≥ 18. Mended: "a≥17mm", the a of
    // bars of 8, and at a 17 "纵筋重心18.0mm>a=17mm,需a≥18mm".
    {"601-cover-named-at-its-depth",
     "set 1119 150\nset 1042 4\npick 1054 2\nset 1015 40\nset 1019 150\nset 1021 50\n",
     {"1025: 保护层不满足第8.2.1条,应c≥13mm,a≥18mm,b≥475mm,h≥375mm\n", "1049: \n"}},
    // Worked by hand (GB 50010 8.2.1-1, 6.4.1, 9.2.1-2): b 61, h 500, c 5, a 40, C25, ties φ6,
    // T 120, V 400, M 0. c ≥ max(10, 12) = 12 and a ≥ 17 at the ties given; 61 × 500 is
    // beyond hw/b ≤ 6 (483/61) and the section limit. b and h grown together from the bars'
    // least 74 × 500 meet both first at 460 × 886 (at a 40 for the stresses, a 21 for hw/b =
    // 865/460 = 1.88, k 0.25): Wt = 460² × (3 × 886 − 460)/6 = 77.516e6, 400000/(460 × 846)
    // + 120e6/(0.8 × 77.516e6) = 1.028 + 1.935 = 2.963 ≤ 2.975; at 459 × 885, 1.031 + 1.945
    // = 2.977 > 2.975. Deeper than 800 mm the read-back asks ties of 8 mm at least: they are
    // named, and with them c ≥ 2 × 8 = 16 and a ≥ 16 + 5 = 21. Mended: "应c≥12mm,a≥17mm,b≥
    // 74mm" (b and h grown together only as far as h 800, then the bars' least section
    // named), at b 74 "截面尺寸不符合hw/b不大于6的条件！" and at b 81 the section limit.
    {"601-cover-section-within-six", "set 1089 61\nset 1042 5\nset 1015 120\nset 1019 400\nset 1021 0\n",
     {"1025: 保护层不满足第8.2.1条,应c≥16mm,a≥21mm,b≥460mm,h≥886mm,箍筋直径≥8mm\n"}},
    // Worked by hand (GB 50010 9.2.1-2, 6.2.10): b 600, h 70, c 30, a 30, C25, T 0.6, V 0.1,
    // M 9, within 6.4.2. The bars of 8 stand 30 + 4 = 34 mm in, beyond a 30: a ≥ 34. At a 34,
    // h0 36: αs = 9e6/(11.9 × 600 × 36²) = 0.973 > αs,max = 0.410 (0.788 at a 30 already):
    // the moment is beyond the singly reinforced section either way, and said with the stop.
    // Mended: "需a≥34mm" alone, and at a 34 "ξ＞ξb".
    // Worked by hand (GB 50010 9.2.1-2, 6.4.1): b 400, h 366, c 20, a 17, C25, ties φ10, T 10,
    // V 320. Wt = 366² × (3 × 400 − 366)/6 = 18.620e6; at a 17 (h0 349) 320000/(400 × 349) +
    // 10e6/(0.8 × 18.620e6) = 2.292 + 0.671 = 2.964 ≤ 2.975: designed; the bars of 10 stand 20
    // + 5 = 25 mm in, beyond a 17, and at a 25 (h0 341) 2.346 + 0.671 = 3.017 > 2.975. b and h
    // grown together hold it at 403 × 369 (h0 344): Wt = 369² × (3 × 403 − 369)/6 = 19.063e6,
    // 2.308 + 0.656 = 2.964; at 402 × 368, 2.321 + 0.661 = 2.982. Mended: "需a≥25mm" alone, and
    // at a 25 "不满足截面尺寸限制条件".
    {"601-design-bars-beyond-a-and-the-section-limit",
     "set 1089 400\nset 1119 366\nset 1042 20\nset 1057 17\npick 1054 4\nset 1015 10\nset 1019 320\nset 1021 0\n",
     {"1026: 满足受扭截面尺寸限制条件！\n", "1028: 纵筋重心25.0mm>a=17mm,需a≥25mm,b≥403mm,h≥369mm\n"}},
    {"601-detailing-bars-beyond-a-and-a-moment",
     "set 1089 600\nset 1119 70\nset 1057 30\nset 1015 0.6\nset 1019 0.1\nset 1021 9\n",
     {"1028: 纵筋重心34.0mm>a=30mm,需a≥34mm\n", "1049: ξ＞ξb, 改配双筋梁或加大截面\n", "1050: \n"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(calculation(c.fields));
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("torsion", c.name), kFiles);
}
ZOQ_GOLDEN_CASES(Design, "torsion", kCases, golden_run);

// ------------------------------------------------------------------ remedies typed in

// A stop's remedy typed in and the design pressed once more: it goes through, no result
// line says a check not met. Every figure typed as printed, and as a user reads the
// remedy (a field that already meets its figure keeps its value).
struct RemedyCase {
  const char* name;
  const char* golden;  // the case whose stop is typed over
  const char* typed;
};
void PrintTo(const RemedyCase& c, std::ostream* os) { *os << c.name; }

std::string golden_fields(const char* name) {
  for (const GoldenCase& g : kCases) {
    if (std::string(g.name) == name) return g.fields;
  }
  ADD_FAILURE() << "no golden case " << name;
  return {};
}

const RemedyCase kRemedies[] = {
    {"the a at the depth named, every figure", "601-cover-named-at-its-depth",
     "set 1042 13\nset 1057 18\nset 1089 475\nset 1119 375\n"},
    {"the a at the depth named, the a of 40 kept", "601-cover-named-at-its-depth",
     "set 1042 13\nset 1089 475\nset 1119 375\n"},
    {"the section within hw/b 6 with its ties, every figure", "601-cover-section-within-six",
     "set 1042 16\nset 1057 21\nset 1089 460\nset 1119 886\npick 1054 3\n"},
    {"the section within hw/b 6 with its ties, the a of 40 kept", "601-cover-section-within-six",
     "set 1042 16\nset 1089 460\nset 1119 886\npick 1054 3\n"},
    {"the bars' a with the section that the limit asks there", "601-design-bars-beyond-a-and-the-section-limit",
     "set 1057 25\nset 1089 403\nset 1119 369\n"},
    // the a named and a deeper section, which the moment asks
    {"the bars' a and a deeper section", "601-detailing-bars-beyond-a-and-a-moment", "set 1057 34\nset 1119 150\n"},
};

void check_remedy(const RemedyCase& c) {
  expect_clean(pressed_again(40058, golden_fields(c.golden), c.typed), c.typed);
}
ZOQ_CASE_TESTS(DesignRemedies, TypedInTheDesignGoesThrough, kRemedies, check_remedy);

// Edge cases of the design, each searched in the transcript, the report and the book.
struct EdgeCase {
  const char* name;
  const char* fields;
  std::vector<const char*> expect;
  std::vector<const char*> absent;
};

const EdgeCase kEdges[] = {
    {"torque just below the threshold", "set 1015 2.89\nset 1019 100\n", {"1025: T≤0.175FtWt="}, {}},
    {"torque just above the threshold", "set 1015 2.90\nset 1019 100\n", {"1025: T＞0.175FtWt="}, {}},
    {"T/(Vb) of exactly 2", "set 1015 25\nset 1019 50\n", {R"(}=2.000$)", R"($\leq 2$,\ 则\\[9pt])"}, {}},
    {"no shear: T/(Vb) taken as 2 without a line", "set 1015 20\nset 1019 0\n",
     {R"(0.6\times\sqrt{ 2.000})"}, {R"(\frac{T}{Vb}=\frac)"}},
    {"hw/b 4", "set 1089 100\nset 1119 440\nset 1042 20\nset 1015 1\nset 1019 10\n",
     {R"(\leq 0.25\beta_cf_c)"}, {}},
    {"hw/b 5", "set 1089 100\nset 1119 540\nset 1042 20\nset 1015 1\nset 1019 10\n",
     {R"(\leq 0.22\beta_cf_c)"}, {}},
    {"hw/b 6", "set 1089 100\nset 1119 640\nset 1042 20\nset 1015 1\nset 1019 10\n",
     {R"(\leq 0.20\beta_cf_c)"}, {}},
    {"hw/b 6.01", "set 1089 100\nset 1119 641\nset 1042 20\nset 1015 1\nset 1019 10\n",
     {"1026: 截面尺寸不符合hw/b不大于6的条件！", "1028: \n"}, {}},
    // GB 50010 9.2.5: the torsion bars at most 200 mm and the shorter side apart, on the
    // sides b - 2c and h - 2c: 240 in two spaces and 440 in three take ten bars (six, by a
    // pair for every 200 mm of the longer side, stood 220 and 240 mm apart).
    {"ten bars on 300 x 500", "set 1089 300\nset 1015 5\nset 1019 0\n", {"配 10根纵筋，直径="}, {}},
    {"four bars on 200 x 250", "set 1089 200\nset 1119 250\nset 1015 1.2\nset 1019 0\n",
     {"配  4根纵筋，直径="}, {}},
    {"b greater than h", "set 1089 600\nset 1119 500\nset 1015 60\nset 1019 0\n",
     {R"(\frac{ 500^2}{6}(3\times 600- 500))"}, {}},
    {"βt below 0.5 is held at 0.5", "set 1015 5\nset 1019 243\n", {R"($\beta_t<0.5$取$\beta_t=0.5$)", "取βt=0.500"}, {}},
    {"a negative shear-tie demand is taken as 0", "set 1015 20\nset 1019 10\n",
     {R"(取$\frac{nA_{sv1}}{s}=0mm^2/mm$)"}, {}},
    {"a moment of 0.1 gets neither verdicts nor bending steel", "set 1015 20\nset 1019 100\nset 1021 0.1\n", {},
     {"满足配箍率要求", "抗弯纵向钢筋计算"}},
    // Mended: the result lines were blank where the bending steel stops.
    {"αs above αs,max", "set 1015 20\nset 1019 100\nset 1021 260\n",
     {" ξ＞ξb, 改配双筋梁或加大截面", R"($\alpha_s>\alpha_{s,max}=0.410$)", "1049: ξ＞ξb, 改配双筋梁或加大截面\n",
      "1050: \n"},
     {}},
    // Ties of 6 hold h to 800 at the read-back: the largest section the dialog takes with
    // them, 9999 × 800 (h0 760), carries M singly reinforced up to αs,max α1 fc b h0² = 0.410
    // × 11.9 × 9999 × 760² = 28178 kN·m (C25). At M 27000 αs = 27000e6/(11.9 × 9999 × 760²) =
    // 0.393: a larger section mends; at 30000, 0.437, and at 99392.36, 1.446: none does, and
    // "或加大截面" is not said.
    {"αs beyond αs,max where a larger section mends", "set 1015 20\nset 1019 100\nset 1021 27000\n",
     {"1049: ξ＞ξb, 改配双筋梁或加大截面\n"}, {}},
    {"αs beyond αs,max where no section the dialog takes mends", "set 1015 20\nset 1019 100\nset 1021 30000\n",
     {"1049: ξ＞ξb, 改配双筋梁\n", R"($\xi>\xi_b$,\ 改配双筋梁\\[9pt])"}, {"加大截面"}},
    {"αs far beyond αs,max at the largest section", "set 1015 20\nset 1019 100\nset 1021 99392.36\n",
     {"1049: ξ＞ξb, 改配双筋梁\n"}, {"加大截面"}},
    {"N of -0.05 is no axial force in the ties", "set 1015 20\nset 1017 -0.05\nset 1019 100\n",
     {R"(-\frac{0.2\times)", "1028: Asv/s="}, {"轴拉力"}},
    {"a tension within 6.4.2 is designed all the same", "set 1015 3\nset 1017 -10\nset 1019 10\n",
     {R"(满足砼规6.4.2条, 可不计算但按砼规9.2.5,9.2.9,9.2.10构造要求配筋\\[9pt])", "1049: ",
      "1026: 满足受扭截面尺寸限制条件！满足砼规6.4.2条,仍按计算配筋"},
     {"1028: 满足砼规"}},
    // N of -0.05 takes the limit of a tension in 6.4.2 and no axial force in the ties.
    {"N of -0.05 within 6.4.2 is designed and says so", "set 1015 3\nset 1017 -0.05\nset 1019 10\n",
     {" 满足砼规6.4.2条, 仍按计算配筋", "1026: 满足受扭截面尺寸限制条件！满足砼规6.4.2条,仍按计算配筋"}, {"轴拉力"}},
    {"a negative moment is designed for the top face", "set 1015 20\nset 1019 100\nset 1021 -50\n",
     {" M<0, 截面上侧受拉", "1050: 抗弯纵筋As=420.0mm^2"}, {}},
    {"a torque that the concrete covers takes the least ties", "set 1015 2.95\nset 1017 -50\nset 1019 0\n",
     {"扭矩由混凝土承担, 取Ast1/s=0, 按最小配箍率配箍s="}, {}},
    // a = 0: λ = 0, raised to 1.5 as any λ below it (formerly refused at read-back).
    {"a concentrated load at the support holds λ at 1.5", "set 1015 20\nset 1019 100\ncheck 1060 1\nset 1046 0\n",
     {"}{ 460}=  0.00\n<1.5$,\\ 取$\\lambda=1.5$\\\\[9pt]", "1049: ρsv="}, {}},
    // Worked by hand from formula 6.4.4-1: φ10 ties, T 12 alone; Ast1/s = (12e6 - 0.35 ×
    // 1.27 × 13.02e6)/(1.2√1.2 × 270 × 190 × 440) = 0.2094, s 374.9 (ρsv,min allows 476.8):
    // 370 before; Table 9.2.9 (h 500, V ≤ 0.7 ft b h0) allows 300 (GB 50010 9.2.10).
    {"designed ties held to Table 9.2.9", "pick 1054 4\nset 1015 12\nset 1019 0\n",
     {" 按砼规9.2.10条及表9.2.9, h= 500mm, V≤0.7Ftbh0时箍筋间距s≤300mm, 取s=300mm",
      "1028: Ast1/s=0.2094;算出s=374.9mm;采用的箍筋间距s=300mm"}, {}},
    // Within 6.4.2 with a moment the bars are not chosen either: b 152, h 366, a 17, T 2
    // alone, 2e6/3.643e6 = 0.549 ≤ 0.889; bars of 10 stand 35 mm in, beyond a 17, and the
    // bending steel at h0 349 is not given (the moment's own path above).
    {"bars beyond a within 6.4.2 with a moment stop before the bending steel",
     "set 1089 152\nset 1119 366\nset 1057 17\nset 1015 2\nset 1019 0\nset 1021 20\n",
     {"1028: 纵筋重心35.0mm>a=17mm,需a≥35mm\n", "1050: \n", " 纵筋直径10mm, 其中心至截面边缘c+d/2= 30+ 5.0= 35.0mm>a= 17mm"},
     {"抗弯纵向钢筋计算"}},
    {"a concentrated load far from the support holds λ at 3", "set 1015 20\nset 1019 100\ncheck 1060 1\nset 1046 2\n",
     {R"(>3$,\ 取$\lambda=3$\\[9pt])"}, {}},
    // GB 50010 6.4.12 under a concentrated load: the shear may be left out up to 0.875 ft
    // b h0/(λ + 1) = 0.875/4 × 1.27 × 250 × 460 = 31.95 kN (λ 3), not 0.35 ft b h0 = 51.1
    // kN: a compressed member with V 40 has its shear ties (before, they were left out).
    {"a concentrated load far from the support lowers the shear's limit",
     "set 1015 20\nset 1017 200\nset 1019 40\ncheck 1060 1\nset 1046 2\n",
     {"V＞0.875Ft×b×ho/(λ+1)=   31.95kN", " 计算出箍筋间距Sv="}, {"可忽略剪力影响"}},
    // GB 50010 6.4.18: under the tension of N -400 on 300 x 600 (C30) the torsion may be left
    // out only up to (0.175 × 1.43 - 0.1 × 400000/180000) × 22.5e6 = 0.63 kN·m; T 3 is
    // designed (before, it was below 0.175 ft Wt = 5.63 and left to other modules).
    {"a torque above the limit of a tension is designed",
     "set 1089 300\nset 1119 600\npick 1035 3\npick 1036 4\npick 1037 4\npick 1054 3\nset 1015 3\nset 1017 -400\n"
     "set 1019 200\nset 1021 0\n",
     {" T＞(0.175Ft-0.1N/A)×Wt=   0.63kN-m", "1028: Asv/s="}, {"请使用ZOQ相应菜单项计算"}},
};

void check_edge(const EdgeCase& c) {
  ProgramRun run = run_program(calculation(c.fields));
  const std::string all = everything(run);
  expect_shows(all, c.expect);
  for (const char* a : c.absent) EXPECT_EQ(all.find(a), std::string::npos) << a;
  EXPECT_EQ(all.find("NaN"), std::string::npos);
  EXPECT_EQ(all.find("Inf"), std::string::npos);
}
ZOQ_CASE_TESTS(DesignEdges, EachShowsWhatItMust, kEdges, check_edge);

// ------------------------------------------------------------------ against the clauses

// A member designed by 601 (an ordinary load, no moment), and what GB 50010 asks of it.
struct ClauseCase {
  const char* name;
  int b, h, a, c;
  Concrete concrete;
  Steel bars, ties;
  Tie tie;
  int zeta_position;
  double zeta;
  double t, n, v;  // kN·m; kN, compression positive; kN
};

void PrintTo(const ClauseCase& c, std::ostream* os) { *os << c.name; }

// A force as it is typed: 7.81, 405.6, 20.
std::string typed(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

std::string fields_of(const ClauseCase& c) {
  return Script()
             .set(dlg108::kB, c.b)
             .set(dlg108::kH, c.h)
             .set(dlg108::kA, c.a)
             .set(dlg108::kCover, c.c)
             .pick(dlg108::kConcrete, c.concrete.position)
             .pick(dlg108::kBarGrade, c.bars.position)
             .pick(dlg108::kTieGrade, c.ties.position)
             .pick(dlg108::kTieDiameter, c.tie.position)
             .pick(dlg108::kZeta, c.zeta_position)
             .set(dlg108::kT, typed(c.t))
             .set(dlg108::kN, typed(c.n))
             .set(dlg108::kV, typed(c.v))
             .set(dlg108::kM, 0)
             .str();
}

// A line of the brief report that states a result, the value it must carry and how near
// (its last digit and the single precision of the calculation); no value where the line
// itself is the result. `at_most`: the value shown may be smaller (a choice on the safe
// side of the clause), not larger.
struct Expected {
  std::string line;
  double value = 0;
  double within = -1;
  bool at_most = false;
};

// The ties of torsion by GB 50010, worked here from the clauses: Wt by 6.4.3-1, hw/b of
// 6.4.1 at most 6; without shear formula 6.4.4-1 with the axial force of 6.4.7 (0.07 N/A,
// N ≤ 0.3 fc A) or 6.4.11 (0.2 N/A, N ≤ 1.75 ft A), A = b h; with shear βt by 6.4.8-2
// within 0.5 to 1.0 and the torsion of 6.4.8-3 with the axial force of 6.4.14-2 or
// 6.4.17-2. The shear's ties of 6.4.8-1 take the concrete's share (0.7 ft b h0 + 0.07 N)
// (1.5 − βt) under a compression (6.4.14-1, N ≤ 0.3 fc A) and (0.7 ft b h0 − 0.2 N)
// (1.5 − βt), not below 0, under a tension (6.4.17-1); the shear may be left out where V
// is within that share at βt = 1.0 (6.4.12), and the ties of all legs are held to
// ρsv,min = 0.28 ft/fyv (9.2.10).
std::vector<Expected> by_the_clauses(const ClauseCase& c) {
  const double b = c.b, h = c.h, h0 = c.h - c.a;
  if (h0 / b > 6.0) return {{" 截面尺寸不符合hw/b不大于6的条件！"}};
  const double bs = std::min(b, h), hl = std::max(b, h);
  const double wt = bs * bs * (3.0 * hl - bs) / 6.0;
  const double acor = (b - 2.0 * c.c) * (h - 2.0 * c.c);
  const double area = b * h;
  const double ft = c.concrete.ft, fc = c.concrete.fc, fyv = c.ties.f;
  const double t = c.t * 1.0e6, v = c.v * 1.0e3, n = c.n * 1.0e3;
  double axial = 0.0, shear_axial = 0.0;
  if (n > 0.0) {
    axial = 0.07 * std::min(n, 0.3 * fc * area) / area;
    shear_axial = 0.07 * std::min(n, 0.3 * fc * area);
  }
  if (n < 0.0) {
    axial = -0.2 * std::min(-n, 1.75 * ft * area) / area;
    shear_axial = 0.2 * n;
  }
  const double beta_t = v > 0.0 ? std::clamp(1.5 / (1.0 + 0.5 * v * wt / (t * b * h0)), 0.5, 1.0) : 1.0;
  const double ast1_s = (t - beta_t * (0.35 * ft + axial) * wt) / (1.2 * std::sqrt(c.zeta) * fyv * acor);
  if (v == 0.0) return {{" Ast1/s=", ast1_s, 0.0002}};
  if (n == 0.0) return {{"; Ast1/s=", ast1_s, 0.002}};
  std::vector<Expected> e{{"计算出箍筋间距St=", c.tie.area / ast1_s, 0.1}};
  const double concrete = std::max(0.0, 0.7 * ft * b * h0 + shear_axial);
  if (v <= 0.5 * concrete) return e;
  const double asv_s = std::max(0.0, v - concrete * (1.5 - beta_t)) / (fyv * h0);
  const double legs = 2.0;
  const double s = c.tie.area / (asv_s / legs + ast1_s);
  const double s_least = legs * c.tie.area / (0.28 * ft / fyv * b);
  if (n > 0.0) {
    // Under a compression the program leaves 0.07 N out of the shear's share: its
    // adopted spacing is at most the clauses'.
    e.push_back({" 采用的箍筋间距s=", std::min(s, s_least), 0.0, true});
  } else if (s > s_least) {
    e.push_back({" 最大箍筋间距Sv=Svmax(ρsv=0.28Ft/Fyv)=", s_least, 0.1});
  } else {
    e.push_back({" S=1/(1/St+1/Sv)=", s, 0.6});
  }
  return e;
}

// A member under torsion with or without shear, with or without an axial force, on
// sections whose hw/b lies below 4, between 4 and 6, at 6 and above it; a tension with a
// shear above, between and below the limits of the shear's share (0.35 ft b h0 of the
// member without axial force and half the share under the tension).
const ClauseCase kClauseCases[] = {
    {"no axial force", 250, 500, 40, 30, kC25, kGrade300, kGrade300, kPhi8, 3, 1.2, 20, 0, 0},
    {"a compression", 250, 500, 40, 30, kC25, kGrade300, kGrade300, kPhi8, 3, 1.2, 20, 300, 0},
    {"a compression above 0.3 fc A", 250, 500, 40, 30, kC25, kGrade300, kGrade300, kPhi8, 3, 1.2, 20, 600, 0},
    {"a tension", 250, 500, 40, 30, kC25, kGrade300, kGrade300, kPhi8, 3, 1.2, 20, -100, 0},
    {"a compression on a small section", 200, 270, 39, 35, kC45, kGrade400, kGrade400, kPhi6, 7, 1.6, 7.81, 405.6, 0},
    {"a compression with hw/b between 4 and 6", 150, 700, 40, 25, kC30, kGrade300, kGrade300, kPhi8, 3, 1.2, 12, 200,
     0},
    {"a compression with hw/b of 6", 100, 640, 40, 20, kC30, kGrade300, kGrade300, kPhi8, 3, 1.2, 5, 100, 0},
    {"hw/b above 6", 100, 700, 40, 20, kC30, kGrade300, kGrade300, kPhi8, 3, 1.2, 5, 100, 0},
    {"a large shear without axial force", 250, 500, 40, 30, kC25, kGrade300, kGrade300, kPhi8, 3, 1.2, 20, 0, 100},
    {"a large shear with a compression", 250, 500, 40, 30, kC25, kGrade300, kGrade300, kPhi8, 3, 1.2, 20, 300, 100},
    {"a small shear with a compression", 250, 500, 40, 30, kC25, kGrade300, kGrade300, kPhi8, 3, 1.2, 20, 300, 20},
    {"a large shear with a compression, hw/b between 4 and 6", 150, 700, 40, 25, kC30, kGrade300, kGrade300, kPhi8,
     3, 1.2, 12, 200, 80},
    {"a large shear with a tension", 300, 600, 40, 30, kC30, kGrade400, kGrade400, kPhi8, 3, 1.2, 15, -400, 200},
    {"a shear below 0.35 ft b h0 with a tension", 300, 600, 40, 30, kC30, kGrade400, kGrade400, kPhi8, 3, 1.2, 15,
     -400, 70},
    {"a shear within half the share under a tension", 300, 600, 40, 30, kC30, kGrade400, kGrade400, kPhi8, 3, 1.2, 15,
     -400, 30},
    {"a tension beyond the concrete's share", 300, 600, 40, 30, kC30, kGrade400, kGrade400, kPhi8, 3, 1.2, 15, -900,
     100},
    {"a tension with hw/b between 4 and 6", 150, 700, 40, 25, kC30, kGrade300, kGrade300, kPhi10, 3, 1.2, 8, -100,
     60},
    {"a large shear with a compression on a deep section", 300, 600, 40, 30, kC30, kGrade400, kGrade400, kPhi8, 3, 1.2,
     15, 400, 200},
};

void check_by_the_clauses(const ClauseCase& c) {
  ProgramRun run = run_program(calculation(fields_of(c)));
  std::string report;
  for (const std::string& line : read_lines(run.file(kFiles.report))) report += line + "\n";
  for (const Expected& e : by_the_clauses(c)) {
    const size_t at = report.find(e.line);
    ASSERT_NE(at, std::string::npos) << e.line << "\n" << report;
    if (e.within < 0) continue;
    const double shown = std::strtod(report.c_str() + at + e.line.size(), nullptr);
    if (e.at_most) {
      EXPECT_LE(shown, e.value + e.within) << e.line << "\n" << report;
    } else {
      EXPECT_NEAR(shown, e.value, e.within) << e.line << "\n" << report;
    }
  }
}
ZOQ_CASE_TESTS(DesignClauses, TiesAsTheClausesAsk, kClauseCases, check_by_the_clauses);

// ------------------------------------------------------------------ the least bending steel

// The bending steel of a member under bending, shear and torsion is held to the least
// ratio of GB 50010 8.5.1, ρmin = 0.2 % or 45 ft/fy % if larger, of the section less its
// compression flange, which 9.2.5 adds to the torsion bars of the tension face. Worked
// here from 6.2.10 (6.2.11 for the flange of the T) and 8.5.1, on either side of the
// moment whose steel is the least: C30 (fc 14.3, ft 1.43), bars of 400 (fy 360), so that
// ρmin = 0.2 %. 601: b 250, h 500, a 40 (h0 460), T 10, V 20 (within 6.4.2, then the
// bending steel), A = b h; 603: the same web under a flange 500 × 100, T 15, V 20, the
// first type (the flange in compression; x below 2a, so As = M/(fy (h0 - a))), A = b h.
// The box 604 takes no moment in its dialog; its bending steel is tested where its
// calculation is called with one.
struct LeastBendingCase {
  const char* name;
  int menu;
  double m;  // kN·m
};
void PrintTo(const LeastBendingCase& c, std::ostream* os) { *os << c.name; }

const LeastBendingCase kLeastBendingCases[] = {
    {"601 a small moment", 40058, 10},
    {"601 just below the least steel", 40058, 40},
    {"601 just above the least steel", 40058, 40.5},
    {"603 a small moment", 40061, 10},
    {"603 just below the least steel", 40061, 37.5},
    {"603 just above the least steel", 40061, 38},
};

void check_least_bending_steel(const LeastBendingCase& c) {
  const double fc = kC30.fc, fy = kGrade400.f, h0 = 460.0, m = c.m * 1.0e6;
  double as = 0.0, area = 0.0;
  std::string fields, report, label;
  if (c.menu == 40061) {
    // The first type: a rectangle b'f wide; x below 2a takes moments about the top bars.
    const double alphas = m / (fc * 500.0 * h0 * h0);
    const double root = std::sqrt(1.0 - 2.0 * alphas);
    as = (1.0 - root) * h0 >= 80.0 ? m / ((1.0 + root) / 2.0 * fy * h0) : m / (fy * (h0 - 40.0));
    area = 250.0 * 500.0;
    fields = "set 1090 500\nset 1120 100\nset 1015 15\nset 1019 20\n";
    report = "Ｔ形截面受扭设计.OUT";
    label = " As=";
  } else {
    const double xi = 1.0 - std::sqrt(1.0 - 2.0 * m / (fc * 250.0 * h0 * h0));
    as = fc * 250.0 * h0 * xi / fy;
    area = 250.0 * 500.0;
    fields = "set 1015 10\nset 1019 20\n";
    report = "矩形截面受扭设计.OUT";
    label = " 抗弯纵筋As=";
  }
  const double least = std::max(0.002, 0.45 * kC30.ft / fy) * area;
  const ProgramRun run = run_in_process(Script().menu(c.menu).str() + fields +
                                        Script()
                                            .pick(dlg108::kConcrete, kC30.position)
                                            .pick(dlg108::kBarGrade, kGrade400.position)
                                            .set(dlg108::kM, typed(c.m))
                                            .button(dlg108::kCalculate)
                                            .str());
  double shown = -1.0;
  for (const std::string& line : read_lines(run.file(report))) {
    if (line.rfind(label, 0) == 0 && line.find("mm^2;") != std::string::npos) {
      shown = std::strtod(line.c_str() + label.size(), nullptr);
    }
  }
  EXPECT_NEAR(shown, std::max(as, least), 0.06) << run.transcript;
}
ZOQ_CASE_TESTS(LeastBendingSteel, HeldToTheLeastRatioOfTheSection, kLeastBendingCases, check_least_bending_steel);

// ------------------------------------------------------------------ the torsion bars

// The torsion bars of the detailing path of 601 and of the box 604: as many as GB 50010
// 9.2.5 asks (at most 200 mm and the shorter side apart along the sides b - 2c and h - 2c,
// c 30), each at least the least diameter of a beam's longitudinal bars (9.2.1-2: 10 mm
// where h ≥ 300, 8 mm below), and together at least the Astl that the report states. At
// h 299 and 300, and on the sections where the spacing rule made the bars thinner (601
// 250 × 400, 540 × 600, 119 × 629; 604 300 × 380 and 494 × 514, walls 80). The torque is
// 0.4 ft Wt, between 0.175 ft Wt and 0.7 ft Wt (6.4.1, 6.4.2), Wt by 6.4.3-1 (6.4.3-6 for
// the box); C25 (ft 1.27), no shear. With a cover c (8.2.1-1) below the diameter that the
// area asks, more bars of a diameter that c holds, four at a time round the core, as long
// as they stand d + max(25, d) apart (9.2.1-3): 601 300 × 600 in C80 (Astl 1255.8) at c 12
// takes fourteen of 12 mm where ten of 14 would do. Their centres, c + d/2 from the faces,
// lie within the a that h0 was taken with, so d ≤ 2(a − c) as well: 601 400 × 600 in C40
// (Astl 1289.8) at c 30, a 36 takes fourteen of 12 mm where ten of 14 would lie 37 mm
// from the faces; where no bar fits (c 40, a 40: 45 mm from the faces at the least 10
// mm) the report names the a that the bars need.
struct TorsionBarCase {
  const char* name;
  int menu;
  int b, h;
  Concrete concrete = kC25;
  int c = 30;
  int a = 40;
};
void PrintTo(const TorsionBarCase& c, std::ostream* os) { *os << c.name; }

const TorsionBarCase kTorsionBars[] = {
    {"601 250 x 299", 40058, 250, 299}, {"601 250 x 300", 40058, 250, 300}, {"601 250 x 400", 40058, 250, 400},
    {"601 540 x 600", 40058, 540, 600}, {"601 119 x 629", 40058, 119, 629}, {"601 200 x 250", 40058, 200, 250},
    {"604 300 x 299", 40222, 300, 299}, {"604 300 x 300", 40222, 300, 300}, {"604 300 x 380", 40222, 300, 380},
    {"604 494 x 514", 40222, 494, 514},
    {"601 300 x 600 in C80 at c 30", 40058, 300, 600, kC80, 30},
    {"601 300 x 600 in C80 at c 12", 40058, 300, 600, kC80, 12},
    {"601 400 x 600 in C40 at a 36", 40058, 400, 600, kC40, 30, 36},
    {"601 400 x 600 in C40 at a 37", 40058, 400, 600, kC40, 30, 37},
    {"601 250 x 500 at c 40, a 40", 40058, 250, 500, kC25, 40, 40},
    {"604 400 x 600 in C80 at a 34", 40222, 400, 600, kC80, 30, 34},
};

void check_torsion_bars(const TorsionBarCase& c) {
  const double b = c.b, h = c.h, ft = c.concrete.ft;
  const auto wt_of = [](double bs, double hl) { return bs * bs * (3.0 * hl - bs) / 6.0; };
  const double t = 80.0;
  const double wt = c.menu == 40222 ? wt_of(std::min(b, h), std::max(b, h)) -
                                          wt_of(std::min(b, h) - 2.0 * t, std::max(b, h) - 2.0 * t)
                                    : wt_of(std::min(b, h), std::max(b, h));
  // The box's αh = 2.5 t/b (at most 1) takes part in its thresholds.
  const double alpha = c.menu == 40222 ? std::min(1.0, 2.5 * t / b) : 1.0;
  char torque[16];
  std::snprintf(torque, sizeof torque, "%.2f", 0.4 * alpha * ft * wt / 1.0e6);
  Script fields;
  fields.menu(c.menu).set(dlg108::kB, c.b).set(dlg108::kH, c.h).set(dlg108::kT, torque).set(dlg108::kV, "0");
  fields.pick(dlg108::kConcrete, c.concrete.position).set(dlg108::kCover, c.c).set(dlg108::kA, c.a);
  if (c.menu == 40222) {
    fields.set(dlg108::kFlangeThick, 80);
  } else {
    fields.set(dlg108::kM, "0");
  }
  const ProgramRun run = run_in_process(fields.button(dlg108::kCalculate).print(dlg108::kBarLine).str());
  const std::string name = c.menu == 40222 ? "箱形截面受扭设计.OUT" : "矩形截面受扭设计.OUT";
  const double spacing = std::min({200.0, b, h});
  const auto spaces = [spacing](double side) { return std::max(1.0, std::ceil(side / spacing)); };
  int n = static_cast<int>(2.0 * spaces(b - 2.0 * c.c) + 2.0 * spaces(h - 2.0 * c.c));
  double astl = -1.0;
  int count = 0, d = 0;
  for (const std::string& line : read_lines(run.file(name))) {
    const std::string key = " 受扭纵筋截面积AstL=";
    if (line.rfind(key, 0) == 0) astl = std::strtod(line.c_str() + key.size(), nullptr);
    if (line.rfind(" 配", 0) == 0 && line.find("根纵筋，直径=") != std::string::npos) {
      std::sscanf(line.c_str() + std::string(" 配").size(), "%d", &count);
      d = std::atoi(line.c_str() + line.find("直径=") + std::string("直径=").size());
    }
  }
  ASSERT_GT(astl, 0.0) << run.transcript;
  // The least standard bar whose n hold Astl, then at least the least diameter.
  const int diameters[] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
  const auto diameter_of = [&](int bars) {
    int di = 0;
    for (const int each : diameters) {
      if (bars * 0.25 * 3.1416 * each * each >= astl - 0.05) {
        di = each;
        break;
      }
    }
    return std::max(di, h >= 300.0 ? 10 : 8);
  };
  int expected = diameter_of(n);
  const int most = std::min(c.c, 2 * (c.a - c.c));
  int fit = 0;
  for (const int each : diameters) {
    if (each <= most) fit = each;
  }
  const double ucor = 2.0 * (b - 2.0 * c.c + h - 2.0 * c.c);
  while (expected > most && fit >= (h >= 300.0 ? 10 : 8) && ucor / (n + 4) >= fit + std::max(25, fit)) {
    n += 4;
    expected = diameter_of(n);
  }
  EXPECT_EQ(count, n) << run.transcript;
  EXPECT_EQ(d, expected) << run.transcript;
  const bool beyond = 2 * c.c + d > 2 * c.a;
  char need[32];
  std::snprintf(need, sizeof need, ",需a≥%dmm", c.c + (d + 1) / 2);
  EXPECT_EQ(run.transcript.find(need) != std::string::npos, beyond) << need << "\n" << run.transcript;
}
ZOQ_CASE_TESTS(TorsionBars, CountOf9_2_5AndLeastDiameterOf9_2_1, kTorsionBars, check_torsion_bars);

// ------------------------------------------------------------------ the covers of the bars

// GB 50010 8.2.1-1: the cover of a load-bearing bar not less than its diameter. c is the
// cover of the longitudinal bars, which a beam's longitudinal bars hold at least 10 mm
// (h ≥ 300) or 8 mm (9.2.1-2); the ties lie outside them, covered c − dv; a is the centre
// of the tension bars, covered a − d/2. Either side of each limit, in the three designs
// (which stop) and the check 602 (which says it and goes on), worked out here.
struct CoverCase {
  const char* name;
  int menu;
  int c, a, h;
  int tie_position;  // the tie list: φ6 1, φ6.5 2, φ8 3, φ10 4, φ16 7
};
void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

const CoverCase kCovers[] = {
    {"601 ties of 6 at c 12", 40058, 12, 40, 500, 1},   {"601 ties of 6 at c 11", 40058, 11, 40, 500, 1},
    {"601 ties of 6.5 at c 13", 40058, 13, 40, 500, 2}, {"601 ties of 6.5 at c 12", 40058, 12, 40, 500, 2},
    {"601 ties of 16 at c 30", 40058, 30, 40, 500, 7},  {"601 a 15", 40058, 30, 15, 500, 1},
    {"601 a 14", 40058, 30, 14, 500, 1},                {"601 a 12 at h 299", 40058, 30, 12, 299, 1},
    {"601 a 11 at h 299", 40058, 30, 11, 299, 1},       {"602 ties of 8 at c 16", 40152, 16, 40, 500, 3},
    {"602 ties of 8 at c 15", 40152, 15, 40, 500, 3},   {"603 ties of 10 at c 20", 40061, 20, 40, 500, 4},
    {"603 ties of 10 at c 19", 40061, 19, 40, 500, 4},  {"604 ties of 6 at c 12", 40222, 12, 40, 600, 1},
    {"604 ties of 6 at c 11", 40222, 11, 40, 600, 1},
};

void check_covers(const CoverCase& c) {
  const int least = c.h >= 300 ? 10 : 8;
  const double tie = c.tie_position == 2 ? 6.5 : std::vector<double>{6, 6.5, 8, 10, 12, 14, 16}[c.tie_position - 1];
  const int c_need = std::max(least, static_cast<int>(std::ceil(2.0 * tie)));
  // the tension bars' cover a − d/2 ≥ d; the a named also holds the bars' centres, c + d/2
  // from the faces, at the c named, or at the c given where it meets its rule and stays
  // (c 30, a 14: a ≥ 35, where "a≥17mm" left the centres of the bars at c 30 beyond it)
  const bool met = c.c >= c_need && c.a >= static_cast<int>(std::ceil(1.5 * least));
  const int a_need = std::max(static_cast<int>(std::ceil(1.5 * least)), std::max(c.c, c_need) + (least + 1) / 2);
  Script fields;
  fields.menu(c.menu).set(dlg108::kCover, c.c).set(dlg108::kA, c.a).set(dlg108::kH, c.h).pick(dlg108::kTieDiameter,
                                                                                               c.tie_position);
  if (c.menu == 40152) {
    fields.set(dlg108::kLoadDistance, "600").set(dlg108::kSpacing, 100).set(dlg108::kV, "0");
  } else if (c.menu == 40222) {
    fields.set(dlg108::kB, 400).set(dlg108::kFlangeThick, 80).set(dlg108::kT, "20").set(dlg108::kV, "100");
  } else {
    fields.set(dlg108::kT, c.menu == 40061 ? "10" : "20").set(dlg108::kV, "50").set(dlg108::kM, "0");
  }
  const ProgramRun run = run_in_process(
      fields.button(dlg108::kCalculate).print(dlg::kResult).print(dlg::kResult3).str());
  // where a section of 300 mm or more is named for one below it, its bars are of 10 mm
  // (9.2.1-2), and the a named holds their centres: c + 5 (h 299, c 30, a 11: a ≥ 35 with h
  // ≥ 341, where a ≥ 34 left the bars of 10 beyond it)
  const size_t h_named = run.transcript.find(",h≥");
  const int depth =
      h_named == std::string::npos ? c.h : std::atoi(run.transcript.c_str() + h_named + std::string(",h≥").size());
  const int a_named = depth >= 300 && c.h < 300 ? std::max(a_need, std::max(c.c, c_need) + 5) : a_need;
  char verdict[96];
  std::snprintf(verdict, sizeof verdict, "保护层不满足第8.2.1条,应c≥%dmm,a≥%dmm", c_need, a_named);
  if (met) {
    EXPECT_EQ(run.transcript.find("第8.2.1条"), std::string::npos) << run.transcript;
    EXPECT_EQ(run.transcript.find("1025: \n"), std::string::npos) << run.transcript;
    return;
  }
  EXPECT_NE(run.transcript.find(verdict), std::string::npos) << verdict << "\n" << run.transcript;
  // A design stops; the check goes on to its ultimate torque.
  if (c.menu == 40152) {
    EXPECT_NE(run.transcript.find("1049: Tu="), std::string::npos) << run.transcript;
  } else {
    EXPECT_NE(run.transcript.find("1049: \n"), std::string::npos) << run.transcript;
  }
}
ZOQ_CASE_TESTS(Covers, EachBarCoveredAtLeastItsDiameter, kCovers, check_covers);

// ------------------------------------------------------------------ read-back

const ReadBackCase kInputCases[] = {
    {"blank torque", "set 1015\n", {"message: 错误！: 扭矩不能≤ 0 ！"}, false},
    {"zero torque", "set 1015 0\n", {"message: 错误！: 扭矩不能≤ 0 ！"}, false},
    {"blank axial force", "set 1015 20\nset 1017\n", {"message: 错误！: 轴力N不能空白，无此内力时输入 0 ！"}, false},
    {"blank shear", "set 1015 20\nset 1019\n", {"message: 错误！: 剪力V不能空白，无此内力时输入 0 ！"}, false},
    {"negative shear", "set 1015 20\nset 1019 -5\n", {"message: 错误！: 剪力V不能小于 0 ！"}, false},
    {"blank moment", "set 1015 20\nset 1021\n", {"message: 错误！: 弯矩M不能空白，无此内力时输入 0 ！"}, false},
    {"a concentrated load at a distance below 0", "set 1015 20\ncheck 1060 1\nset 1046 -0.5\n",
     {"message: 错误！: 集中荷载为主时，集中力距支座的距离不能小于 0 ！"}, false},
    {"a concentrated load at the support", "set 1015 20\ncheck 1060 1\nset 1046 0\n", {}, true},
    {"a torque too wide for the report", "set 1015 1000000\n", {"message: 错误！: 输入的扭矩T值太大！"}, false},
    {"b and h of 40", "set 1015 20\nset 1089 40\nset 1119 40\n",
     {"message: 错误！: 输入的 b 不能小于允许值 50 mm！", "message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    {"C20 informs only", "set 1015 20\npick 1035 1\n",
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"grade 600 bars", "set 1015 20\npick 1036 6\n", {"message: 提示！: 此功能对600级钢筋暂不能计算！"}, false},
    {"C20 with 400 ties", "set 1015 20\npick 1035 1\npick 1037 4\n",
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！",
      "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"},
     false},
    {"zero cover", "set 1015 20\nset 1042 0\n", {"message: 错误！: 保护层厚度不能是 0 ！"}, false},
    {"a cover that leaves no core", "set 1015 20\nset 1089 100\nset 1042 50\n",
     {"message: 错误！: 保护层厚度过大，截面核心尺寸b-2c和h-2c必须大于 0 ！"}, false},
    {"a cover of 2^31 - 1", "set 1015 20\nset 1042 2147483647\n",
     {"message: 错误！: 输入的数据太大，输入数据文件不能保存！"}, false},
    {"zero a", "set 1015 20\nset 1057 0\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"no tie legs", "set 1015 20\nset 1059 0\n", {"message: 错误！: 箍筋肢数不能小于 1 ！"}, false},
    {"a deep beam with thin ties", "set 1015 20\nset 1119 900\n",
     {"message: 错误！: 梁截面高大于800 mm，箍筋直径不得小于 8 mm！"}, false},
    {"a deep beam with 8 mm ties", "set 1015 20\nset 1119 900\npick 1054 3\n", {}, true},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(calculation(c.fields));
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
}
ZOQ_READ_BACK_CASES(Design, kInputCases, check_read_back);

// A refused b never reaches the input data file: with none saved before, no file is
// written and the dialog opened again shows its defaults (b of 250, the torque of 0 that
// the next press refuses).
TEST(DesignInput, ARefusedValueIsNotSavedAndTheNextFillShowsTheDefaults) {
  ProgramRun run = run_program(calculation("set 1015 20\nset 1089 40\n") +
                               "button 1105\nmenu 40058\nprint 1089\nbutton 1106\n");
  EXPECT_NE(run.transcript.find("> button 1105\n> menu 40058\n> print 1089\n1089: 250\n> button 1106\n"
                                "message: 错误！: 扭矩不能≤ 0 ！"),
            std::string::npos)
      << run.transcript;
  EXPECT_FALSE(std::filesystem::exists(run.file(kFiles.input))) << run.transcript;
}

// ------------------------------------------------------------------ the dialog routine

class DialogRoutine : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    kit().add_dialog_resource(dialog108());
    WDialogLoad(108);
  }
  const FieldValue& field(int id) { return kit().current_dialog()->fields.at(id); }
  int fill(int module) {
    int ierr = -1;
    DialogContext c{DialogMode::Fill, 11, path, module, ierr};
    GPDLGDT(c, vars);
    return ierr;
  }
  // As a press reads back: the input data file is written only where it is accepted.
  int read(int module) {
    int ierr = -1;
    DataFileHold hold;
    DialogContext c{DialogMode::ReadBack, 11, path, module, ierr};
    GPDLGDT(c, vars);
    if (ierr == 0) keep_data_file();
    return ierr;
  }
  WorkingPath path{"D:\\ZOQPROJ\\"};
  DtVars vars;
};

TEST_F(DialogRoutine, NoFileGivesTheDefaultsAndNoPreview) {
  vars.T = 7.5f;
  EXPECT_EQ(fill(601), 0);
  EXPECT_EQ(field(dlg108::kB).text, "250");
  EXPECT_EQ(field(dlg108::kH).text, "500");
  EXPECT_EQ(field(dlg108::kConcrete).selected, 2);
  EXPECT_EQ(field(dlg108::kZeta).selected, 3);
  EXPECT_EQ(field(dlg108::kT).text, "7.50");
  EXPECT_TRUE(kit().display_list(108, 1003).empty());
}

TEST_F(DialogRoutine, CountsOfTheReadBack) {
  struct Count {
    const char* name;
    int b, h, iss_position, ics_position, jss_position;
    int count;
  };
  const Count counts[] = {
      {"b and h of 40", 40, 40, 2, 2, 2, 2},
      {"b of 40 with grade 600", 40, 500, 6, 2, 2, 1},
      {"C20 with 500 ties", 250, 500, 2, 1, 5, 1},
      {"all accepted", 250, 500, 2, 2, 2, 0},
  };
  for (const Count& c : counts) {
    SCOPED_TRACE(c.name);
    fill(601);
    WDialogPutInteger(dlg108::kB, c.b);
    WDialogPutInteger(dlg108::kH, c.h);
    WDialogPutMenu(dlg108::kBarGrade, kSteelGradeList, 3, 6, c.iss_position);
    WDialogPutMenu(dlg108::kConcrete, kConcreteGradeList, 3, 13, c.ics_position);
    WDialogPutMenu(dlg108::kTieGrade, kSteelGradeList, 3, 6, c.jss_position);
    WDialogPutReal(dlg108::kT, 20.0);
    EXPECT_EQ(read(601), c.count);
  }
}

// A ζ of a hand-edited file that its list does not hold is named and counted, and the list
// shows no item, rather than an item near it or the first being calculated in its place.
TEST_F(DialogRoutine, ZetaFromTheFileSelectsItsItemOrIsNamed) {
  const struct {
    const char* zeta;
    int position;  // -999: no item
    int count;
  } cases[] = {{"1.20", 3, 0}, {"1.70", 8, 0}, {"1.19", -999, 1}, {"1.25", -999, 1}, {"1.04", -999, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zeta);
    write_bytes(*host_path("D:\\ZOQPROJ\\zoq-0601.TXT"),
                std::string("  250,  500,   25,  300,  300,  40,  30,   6,   2,   0,   1,        0.00,        ") +
                    c.zeta + ",       20.00,        0.00,      100.00,       50.00\r\n");
    kit().WDialogPutCheckBox(dlg108::kConcentrated, 0);
    EXPECT_EQ(fill(601), c.count);
    EXPECT_EQ(field(dlg108::kZeta).selected, c.position);
    // KJZ = 1 ticks the box whatever ζ is.
    EXPECT_TRUE(field(dlg108::kConcentrated).checked);
  }
}

TEST_F(DialogRoutine, TheBoxTakesNoMomentLoadTypeOrDistance) {
  vars.M = 50.0f;
  vars.KJZ = 1;
  vars.AL = 2.0f;
  fill(604);
  WDialogPutReal(dlg108::kT, 20.0);
  EXPECT_EQ(read(604), 0);
  EXPECT_EQ(vars.M, 0.0f);
  EXPECT_EQ(vars.KJZ, 0);
  EXPECT_EQ(vars.AL, 0.0f);
  EXPECT_EQ(vars.N, 0.0f);
}

// Within a press the file is named once as the press ends (the shell's); here it is the
// failure that the press names.
TEST_F(DialogRoutine, AnInputDataFileThatCannotBeWrittenIsAnInputError) {
  fill(601);
  WDialogPutReal(dlg108::kT, 20.0);
  ASSERT_EQ(read(601), 0);
  block_data_file(path);
  write_failures().clear();
  EXPECT_EQ(read(601), 1);
  ASSERT_EQ(write_failures().size(), 1u);
  EXPECT_EQ(write_failures()[0].file, "D:\\ZOQPROJ\\zoq-0601.TXT");
  EXPECT_TRUE(write_failures()[0].opening);
}

// ------------------------------------------------------------------ the shell

TEST(DesignDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(
      "menu 40060\nmenu 40058\nprint title\nprint size\nprint draw 1003\n"
      "set 1015 20\nset 1019 100\nprint draw 1003\nbutton 1124\nprint size\nbutton 1106\nprint 1053\n"
      "set 1021 10\nprint size\nprint 1025\nbutton 1105\nmenu 40060\nprint window\nclose child\n");
  const std::string& t = run.transcript;
  EXPECT_NE(t.find("message: 请重新选择路径。: 工作路径中找不到报告：矩形截面受扭设计.out！"), std::string::npos) << t;
  EXPECT_NE(t.find("title: ZOQ-601矩形截面受扭配筋计算\n> print size\nsize: 215\n"), std::string::npos) << t;
  // No file: the preview of the defaults as the dialog opens; then the rectangle.
  EXPECT_NE(t.find("> print draw 1003\ndraw 1003: 7 items\n"), std::string::npos) << t;
  EXPECT_NE(t.find("> set 1019 100\n> print draw 1003\ndraw 1003: 7 items\n"), std::string::npos) << t;
  EXPECT_NE(t.find("> button 1124\n> print size\nsize: 370\n"), std::string::npos) << t;
  EXPECT_NE(t.find("1053:  b= 250; h= 500mm; C25;"), std::string::npos) << t;
  // A change closes the pane and withdraws the results.
  EXPECT_NE(t.find("> set 1021 10\n> print size\nsize: 215\n> print 1025\n1025: 等待计算。。。\n"), std::string::npos)
      << t;
  EXPECT_NE(t.find("window: 查看详细结果：矩形截面受扭设计.out\n|  b= 250; h= 500mm;"), std::string::npos) << t;
}

}  // namespace
}  // namespace zoq::test::design_test
