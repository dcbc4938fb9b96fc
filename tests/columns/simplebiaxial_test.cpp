// Module 213 from the menu item to its files (golden runs), and by direct calls: the
// bars per side and their share, the start, and the design for given moments about both
// axes (the moments after the second-order step), with its result lines, the brief
// report and the book.
#include "columns/simplebiaxial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "columns/isection_simplebiaxial_dialog.h"
#include "columns/rectangle_reference.h"
#include "kernel/barlayout.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/hostile.h"
#include "support/latex.h"
#include "support/module_test.h"
#include "support/script.h"
#include "support/test_support.h"
#include "text/gbk.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::test::simplebiaxial_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

const ModuleFiles kFiles{"双偏压柱(简捷法).OUT", "zoq0213.tex", "zoq-0213.TXT"};

// The values typed into dialog 101. List positions: C25 2, C30 3, C50 7; 335 1, 400 2,
// 500 3; corner bar none 1, 14 mm 3, 18 mm 5, 20 mm 6, 25 mm 8; minimum ratio 0.00 1,
// 1.00 12, 1.25 17.
struct Typed {
  int a, b, h;
  const char* lc;
  int steel, corner, ratio;
  const char *n, *mx2, *mx1, *my2, *my1;
  bool seismic;
  int concrete = 3;
};

struct GoldenRun {
  const char* name;  // also the folder of the golden files
  Typed in;
  std::vector<const char*> expect;  // worked values the transcript must show
};
void PrintTo(const GoldenRun& c, std::ostream* os) { *os << c.name; }

std::string typed(const Typed& in) {
  return Script()
      .set(dlg101::kA, in.a)
      .set(dlg101::kB, in.b)
      .set(dlg101::kH, in.h)
      .set(dlg101::kLc, in.lc)
      .pick(dlg101::kConcrete, in.concrete)
      .pick(dlg101::kSteel, in.steel)
      .pick(dlg101::kCorner, in.corner)
      .pick(dlg101::kRatio, in.ratio)
      .set(dlg101::kN, in.n)
      .set(dlg101::kM2, in.mx2)
      .set(dlg101::kM1, in.mx1)
      .set(dlg101::kMy2, in.my2)
      .set(dlg101::kMy1, in.my1)
      .check(dlg101::kSeismic, in.seismic)
      .str();
}

const GoldenRun kRuns[] = {
    // Worked by hand (GB 50010 8.2.1-1): the method's ten bars of 32 mm (checked by 6.2.21
    // with every bar: Nux 2454.3, Nuy 2882.7, Nu0 6212.3, N/Nu 0.890) leave 40 − 16 = 24 mm
    // of cover < 32; bars fit a 40 up to 26 mm (2a ≥ 3d). The walk takes more bars of those
    // that fit, the fewest first: one more on each face (four on 400: (400 − 80)/3 = 107 mm
    // between centres; five on 600: 130), fourteen of 22 mm take 1361.4 kN (N/Nu 1.102),
    // fourteen of 25 mm (6872.2 mm², 2.86 %; a face of 400 4 × 490.9 = 1963.5, 0.82 %) Nux
    // 2277.2, Nuy 2634.4, Nu0 5906.0, Nu 1539.8 ≥ 1500 kN.
    {"213-worked",
     {40, 400, 600, "4.0", 2, 1, 1, "1500", "400", "0", "200", "0", false},
     {"1025: 14根25mm直径钢筋，As=6872.2mm^2", "1026: 配筋率=2.86%, 一侧配筋率=0.82%",
      "1050:  a= 40; b=  400; h=  600 mm", "1050:  Cmx×ηnsx,Cmy×ηnsy=  1.000  1.000",
      "1050:  ζx=0.106; ζy=0.159; ψ0=0.546", "1050:  上、下边纵筋直径dx=32; 左、右边纵筋直径dy=28; 全截面取d=32",
      "1050:  纵筋直径32mm时保护层厚度a-d/2＜d(GB50010-2010第8.2.1条, a= 40mm), 改用直径不大于25mm的钢筋",
      " 14根22mm As=  5321.9 Nux=   2018.6 Nuy=   2346.7 Nu0=   5347.9 Nu=   1361.4kN N/Nu=1.102 不满足",
      " 14根25mm As=  6872.2 Nux=   2277.2 Nuy=   2634.4 Nu0=   5906.0 Nu=   1539.8kN N/Nu=0.974 满足"}},
    // Both axes magnified: lc 8 m, end moments of one sign.
    // Ten bars of 40 mm, 12566.4 / 240000 = 5.24 % beyond 5 %; by 6.2.21 with every bar
    // (worked by hand, python3) at e_ix 307.22 and e_iy 215.21 ten of 32 mm take 1422.4 kN
    // and ten of 36 mm Nux 2663.6, Nuy 2615.7, Nu0 6950.8 (A − As), Nu 1629.0 ≥ 1500 kN
    // (the faces alone gave 1479.3 and the section was refused). Neither fits a 40 (GB 50010
    // 8.2.1-1: 25 mm at most): twenty of 22 mm take 1357.0 kN, twenty of 25 mm (five on a
    // face of 400, seven on one of 600, 4.09 %) 1568.4.
    {"213-slender",
     {40, 400, 600, "8.0", 2, 1, 1, "1500", "400", "200", "200", "100", false},
     {"1050:  考虑P-δ效应后Mx,My=", "N/Nu=1.105 不满足", "N/Nu=0.956 满足",
      "1025: 20根25mm直径钢筋，As=9817.5mm^2"}},
    // A slender column at small moments checked as an axial member too (GB 50010 6.2.15),
    // worked by hand: 400 x 400, C30, bars of 400, lc 12 m: l0/b 30, φ 0.52. The method's
    // eight bars of 16 mm carry N e_i by 6.2.21 (N/Nu 0.936) and 0.9 × 0.52 × (14.3 × 160000 +
    // 360 × 1608.5) = 1341.8 kN as an axial member (they were given); sixteen of 22 mm with
    // A − A's (3.80 %) 2054.8 < 2059.2, sixteen of 25 mm 2341.5.
    {"213-slender-axial-member",
     {40, 400, 400, "12", 2, 1, 1, "2059.2", "1.65", "1.65", "1.65", "1.65", false},
     {"1050:  轴心受压0.9φ(fcAc+f\"yA\"s)=0.9×0.520×(14.3× 160000.0+360×  1608.5)=   1341.8kN＜N=   2059.2kN 不满足第6.2.15条",
      "1050:  按第6.2.21条和第6.2.15条取16根25mm直径钢筋，As= 7854.0mm^2", "1025: 16根25mm直径钢筋，As=7854.0mm^2"}},
    // γRE 0.80 on N and the moments, worked by hand (float32): N' = 1200000, Mx = 320e6,
    // My = 160e6 (Cm ηns 1 of the forces as they act: ηnsy 1.181 with e0 = 200E6 / 1.5E6),
    // e0x = 266.67, e0y = 133.33 as without seismic action (e0x = 213.33 with N alone
    // unscaled); ψ0 = 0.546, Nex = 2198450, Ney = 2642236; the x iteration 1779.6 → 1407.1 →
    // 1365.9, the y iteration 1716.0 → 1505.4; As1x = 424.6, As1y = 325.6: ten bars of 25
    // mm, 4908.7 mm², which carry 1316.6 kN by 6.2.21.
    // Worked by hand (GB 50010 11.4.16, Table 11.4.16 and its notes): n = 3700000 / (14.3 ×
    // 400 × 600) = 1.0781 > 1.05, within the method's 1.1: the design stops, and the result
    // line says why (the brief report alone said the ratio; the section was designed).
    {"213-seismic-axial-ratio-above-the-ceiling", {40, 400, 600, "4.0", 2, 1, 1, "3700", "400", "0", "200", "0", true},
     {"1025: 轴压比n=1.078大于规范11.4.16条的上限1.05,不满足,不能设计！",
      " 轴压比n=1.078>1.05,大于规范11.4.16条调整后轴压比限值的上限,不满足,不能设计!应加大截面或提高混凝土等级"}},
    {"213-seismic", {40, 400, 600, "4.0", 2, 1, 1, "1500", "400", "0", "200", "0", true},
     {"γRE=0.80", "1050:  抗震计算将轴力N和弯矩M同乘以γRE=0.80, γRE×N=  1200.00kN用于计算",
      "1050:  挠曲二阶效应按未乘γRE的N、M计算",
      "1050:  γRE×Mx=0.80×   400.000=   320.000, γRE×My=0.80×   200.000=   160.000kN·m",
      " e0x= 266.67; e0y= 133.33", " 截面上、下边纵筋根数NH= 3; As1x=  424.6 mm^2",
      "1025: 10根25mm直径钢筋，As=4908.7mm^2"}},
    // Four corner bars of 20 and six of 50 mm: (4 × 314.16 + 6 × 1963.50) / 240000 = 5.43 %
    // beyond the 5 % of 9.3.1, worked by hand; by 6.2.21 with every bar four of 20 and six
    // of 36 mm take 1491.2 kN, and six of 40 mm (3.67 %) Nux 2335.3, Nuy 2912.8, Nu0 6472.9,
    // Nu 1620.7 ≥ 1500 kN (the faces alone gave 1406.1 and the section was refused). Of the
    // bars that fit a 40 (GB 50010 8.2.1-1: 25 mm at most) fourteen of 22 mm beside the
    // corners take 1487.7 kN, fourteen of 25 mm 1651.5.
    {"213-corner-bars",
     {40, 400, 600, "4.0", 2, 6, 1, "1500", "400", "0", "200", "0", false},
     {"4根20+ 6根50mm直径钢筋，As=13037.6mm^2", "简捷法所得配筋的全截面配筋率ρ= 5.43%>5%(GB50010-2010第9.3.1条)，改按第6.2.21条选配",
      "N/Nu=1.008 不满足", "N/Nu=0.908 满足", "1025: 4根20+14根25mm直径钢筋，As=8128.9mm^2"}},
    // 300 x 300 under Mx 250 and My 100: eight bars of 50 mm, worked by hand 8 × 1963.50 /
    // 90000 = 17.45 % beyond 5 %, and by 6.2.21 eight of 25 mm take 542.8 < 1200 kN:
    // refused; 25 mm (4.36 %) is the most within 5 % (28 mm gives 5.47 %).
    {"213-ratio-above-5",
     {40, 300, 300, "4.0", 2, 1, 1, "1200", "250", "0", "100", "0", false},
     {"bars 8D50 As=15708.0", "1050:  简捷法所得配筋的全截面配筋率ρ=17.45%>5%(GB50010-2010第9.3.1条)，改按第6.2.21条选配",
      "1025: 错误信息 ! 柱截面太小，正截面承载力不足 !", "1026: 该截面本软件能配的最大配筋率=4.36 %"}},
    // The method's middle bars of 32 mm do not fit a 40 (GB 50010 8.2.1-1); a face of 300
    // takes no third bar of 25 mm ((300 − 80) = 220 < 3 × 75), one of 600 a fifth.
    {"213-corner-bars-300",
     {40, 300, 600, "4.0", 2, 6, 1, "1000", "300", "0", "100", "0", false},
     {"1025: 4根20+ 8根25mm直径钢筋，As=5183.6mm^2"}},
    {"213-corner-bars-minimum",
     {40, 400, 600, "4.0", 2, 3, 12, "1000", "50", "0", "20", "0", false},
     {"1025: 4根14+ 6根20mm直径钢筋，As=2500.7mm^2"}},
    // Worked by hand (GB 50010 Table 8.5.1, 一侧纵向钢筋 0.2 %): a 80,
    // 451 × 1452, corner bars of 20 mm: NH = 4 bars on a face of 451, NV = 9 on one of 1452,
    // 22 bars, 18 of them middle bars of 25 mm (sized by m_b = (451 − 150)/200 = 1 and m_h =
    // 6). The face of 451 holds 2φ20 + 2φ25 = 628.3 + 981.7 = 1610.0 mm², 0.25 % of 654852
    // mm²: met. One middle bar was counted there: 1119.2 mm², "0.17%", and a requirement of
    // 1309.7 mm² left unmet in the report.
    {"213-corner-bars-face-of-451",
     {80, 451, 1452, "3.8", 2, 6, 1, "937", "178", "0", "329", "0", false},
     {"1025: 4根20+18根25mm直径钢筋，As=10092.4mm^2", "1026: 配筋率=1.54%, 一侧配筋率=0.25%"}},
    // The method's ten bars of 18 mm carry 1424.7 kN by 6.2.21 (no moment about y: Nuy =
    // Nu0, Nu = Nux, worked by hand); ten of 20 mm 1565.1.
    {"213-no-moment-about-y",
     {40, 400, 600, "4.0", 2, 1, 1, "1500", "400", "0", "0", "0", false},
     {"N/Nu=1.053 不满足", "1025: 10根20mm直径钢筋，As=3141.6mm^2"}},
    {"213-no-moment-about-x",
     {40, 400, 600, "4.0", 2, 1, 1, "1500", "0", "0", "200", "0", false},
     {"1025: 10根16mm直径钢筋，As=2010.6mm^2"}},
    {"213-side-of-250", {40, 250, 600, "4.0", 2, 1, 1, "800", "200", "0", "50", "0", false}, {"1025:  8根25mm"}},
    // Worked by hand (GB 50010 9.3.1-1 on the section's own arrangement): 300 x 600, a 70,
    // C35 (fc 16.7), bars of 400, lc 3 m, N 1500, Mx2 300, My2 100 (no second order, ζc 1.002):
    // e_ix 220, e_iy 86.67 mm; the method asks 621.4 mm² a bar on the faces of 300, ten bars
    // of 32 mm, three on a face of 300: (300 − 140)/2 − 32 = 48.0 mm in the clear < 50; they
    // were given so. Of 28 mm the face keeps 52.0 mm, ten of them carry 1491.8 kN < 1500; no
    // face of 300 takes a fourth bar ((160)/3 − d ≥ 50 only for d ≤ 3), that of 600 a fifth:
    // twelve of 28 mm, (600 − 140)/4 − 28 = 87 mm, Nux 2405.3, Nuy 2602.9, Nu0 5542.7, Nu
    // 1614.2 kN ≥ 1500 (python3, each bar at its strain): 7389.0 mm², 4.11 %, one side 3 ×
    // 615.8 / 180000 = 1.03 %.
    {"213-standard-arrangement-at-a-70",
     {70, 300, 600, "3.0", 2, 1, 1, "1500", "300", "0", "100", "0", false, 4},
     {" 纵筋10根32mm时边长 300mm上净距48.0mm<50mm(GB50010-2010第9.3.1条), 改用净距不小于50mm的配筋",
      "1025: 12根28mm直径钢筋，As=7389.0mm^2", "1026: 配筋率=4.11%, 一侧配筋率=1.03%"}},
    // Worked by hand (GB 50010 9.3.1-1 in field 1025): 300 x 500, a 75, C50, bars of 400, lc
    // 4 m, N 2000, Mx2 400 (e_ix 200 + 20 = 220 mm): ten bars of 28 mm, three on a face of
    // 300, 10 × 615.75 = 6157.5 mm², 4.11 %, (300 − 2 × 75)/2 − 28 = 47.0 mm in the clear <
    // 50 (that of 500: 350/3 − 28 = 88.7); of 25 mm (75 − 25 = 50.0 kept) ten and twelve
    // fall short of N (N/Nu 1.089, 1.040). The bars stand, and field 1025 says the spacing
    // they miss where it named them as met ("10根28mm直径钢筋，As=6157.5mm^2").
    {"213-spacing-named-in-the-result",
     {75, 300, 500, "4.0", 2, 1, 1, "2000", "400", "0", "0", "0", false, 7},
     {" 10根28mm As=  6157.5 Nux=   2020.3 Nuy=   5539.5 Nu0=   5539.5 Nu=   2020.3kN N/Nu=0.990 满足",
      "1025: 10根28mm直径钢筋,钢筋净距47.0mm<50mm,不满足9.3.1条", "1028: 钢筋净距47.0mm<50mm,不满足9.3.1条"}},
    {"213-axial-ratio-above-limit",
     {40, 400, 600, "4.0", 2, 1, 1, "3800", "400", "0", "200", "0", false},
     {"1025: 错误信息 ! 柱截面太小，正截面承载力不足 !", "1026: 该截面本软件能配的最大配筋率=4.24 %"}},
    // Mx 3000 kN·m: by 6.2.21 (worked by hand, python3) ten bars of 36 mm take Nux 427.5
    // kN, Nu 399.8 kN, far below N.
    {"213-bars-above-50",
     {40, 400, 600, "4.0", 2, 1, 1, "1500", "3000", "0", "200", "0", false},
     {"1050:  WRONG for FINDSD, THE STEEL BAR\"S DIAMETER > 50"}},
    // A cover of 300 mm: across b the two faces of bars lie 40 mm apart near the middle.
    // By 6.2.21 with every bar (worked by hand, python3) the walk begins at 25 mm, the first
    // whose five bars on a side of width b reach 0.2 % of b h, and 24 bars of 25 mm take
    // Nux 7147.7, Nuy 12896.5, Nu0 17969.2, Nu 6180.7 ≥ 5900 kN (with the faces alone 24
    // bars of 50 mm took 3639.7 and the section was refused).
    {"213-no-convergence",
     {300, 640, 1500, "4.0", 2, 1, 1, "5900", "2600", "0", "300", "0", false},
     // The report field holds the head of the report; the report file has the line of the cap.
     {"1025: 24根25mm直径钢筋,钢筋净距-15.0mm<50mm,不满足9.3.1条", "1026: 配筋率=1.23%, 一侧配筋率=0.26%"}},
    // The method's ten bars of 28 mm do not fit a 40 (GB 50010 8.2.1-1: 26 mm of cover).
    {"213-steel-500", {40, 400, 600, "4.0", 3, 1, 1, "1500", "400", "0", "200", "0", false}, {"1025: 14根25mm"}},
    // Sections that the simplified method refused and GB 50010 6.2.21 carries well within
    // 5 %, worked by hand (python3: the moments of 6.2.4 with Cm = 1, then Nux and Nuy with
    // every bar at its strain, Nu0 by 6.2.15, 1/Nu = 1/Nux + 1/Nuy − 1/Nu0, the lightest
    // arrangement first).
    // 500 × 500, 500 grade, lc 5.4 m: ηns 1.5895 and 1.1239, Mx 132.084, My 584.452;
    // the simplified method asks twelve bars of 40 mm, 6.03 %. eix 99.50, eiy 371.78:
    // twelve of 28 mm take Nu 1604.4 < 1661.4 kN; of 32 mm Nux 4968.1, Nuy 2170.0, Nu0
    // 7635.2 (3.86 % beyond 3 %: A − As), Nu 1882.8, N/Nu 0.882. Neither fits a 40 (GB 50010
    // 8.2.1-1): twenty of 22 mm (six a face) take 1619.4 kN, twenty of 25 mm 1882.9.
    {"213-beyond-5pct-by-6221",
     {40, 500, 500, "5.4", 3, 1, 1, "1661.4", "83.1", "83.1", "520", "520", false},
     {" 简捷法所得配筋的全截面配筋率ρ= 6.03%>5%(GB50010-2010第9.3.1条)，改按第6.2.21条选配",
      " 20根25mm As=  9817.5 Nux=   4981.9 Nuy=   2173.1 Nu0=   7705.2 Nu=   1882.9kN N/Nu=0.882 满足",
      "1025: 20根25mm直径钢筋，As=9817.5mm^2", "1026: 配筋率=3.93%, 一侧配筋率=1.18%"}},
    // 400 × 600, 500 grade, lc 5 m, N 2000: ζc 0.858, ηns 1.3667 and 1.1688, Mx 136.667,
    // My 467.500; the y iteration asks a bar above 50 mm. eix 88.33, eiy 253.75: ten of
    // 32 mm take 1970.6 kN; of 36 mm Nux 5622.6, Nuy 2547.9, Nu0 7714.2, Nu 2269.1,
    // N/Nu 0.881. Neither fits a 40 (GB 50010 8.2.1-1): eighteen of 22 mm take 1727.0 kN,
    // eighteen of 25 mm (five on 400, six on 600) 2004.3, N/Nu 0.998.
    {"213-bar-above-50-by-6221",
     {40, 400, 600, "5.0", 3, 1, 1, "2000", "100", "100", "400", "400", false},
     {" WRONG for FINDSD, THE STEEL BAR\"S DIAMETER > 50",
      " 18根25mm As=  8835.7 Nux=   5179.2 Nuy=   2243.6 Nu0=   7149.2 Nu=   2004.3kN N/Nu=0.998 满足",
      "1025: 18根25mm直径钢筋，As=8835.7mm^2", "1026: 配筋率=3.68%, 一侧配筋率=1.02%"}},
    // The same section with corner bars of 25 mm, N 1500, My 250: Mx 134.517, My 307.950;
    // the simplified method asks 5.73 %. eix 109.68, eiy 225.30: 4 of 25 and 6 of 22 mm
    // take 1499.4 kN; 6 of 25 mm Nux 3655.6, Nuy 1859.7, Nu0 5567.3, Nu 1583.1, N/Nu 0.947
    // (with the faces alone 6 of 28 mm).
    {"213-corner-bars-by-6221",
     {40, 400, 600, "5.0", 3, 8, 1, "1500", "100", "100", "250", "250", false},
     {" 4根25+ 6根25mm As=  4908.7 Nux=   3655.6 Nuy=   1859.7 Nu0=   5567.3 Nu=   1583.1kN N/Nu=0.947 满足",
      "1025: 4根25+ 6根25mm直径钢筋，As=4908.7mm^2", "1026: 配筋率=2.05%, 一侧配筋率=0.61%"}},
    // Every bar counts in Nux and Nuy (6.2.21), worked by hand: a 50, 350 x 650, C25, bars
    // of 335, corners of 18 mm, lc 8.24 m, N 719.3, Mx 450.4 and My 2.8 at both ends. ζc
    // 1.0, ηnsx = 1 + (8240 / 650)² × 600 / (1300 × (626.2 + 21.7)) = 1.114, Mx 501.97;
    // ηnsy = 1 + (8240 / 350)² × 300 / (1300 × (3.9 + 20)) = 6.353, My 17.79; e_ix 719.52,
    // e_iy 44.73. The method asks a bar above 50 mm; from the lightest, beside the corners
    // eight bars of 32 mm take Nux 747.2, Nu 712.2 kN (N/Nu 1.010), of 36 mm Nux 854.0, Nuy
    // 4056.6, Nu0 5346.5, Nu 812.8 (0.885). With the faces alone eight of 40 mm took Nux
    // 621.0 (every bar: 969.7), N/Nu 1.220, and the section was refused. Bars of 36 mm do
    // not fit a 50 (GB 50010 8.2.1-1: 32 mm at most); twelve middle bars of 28 mm (one more
    // on each face) take Nux 876.6, Nu 829.4 kN (0.867).
    {"213-every-bar-counted",
     {50, 350, 650, "8.24", 1, 5, 1, "719.3", "450.4", "450.4", "2.8", "2.8", false, 2},
     {"N/Nu=1.010 不满足", " 4根18+12根28mm As=  8406.9 Nux=    876.6 Nuy=   3847.5 Nu0=   5129.3 Nu=    829.4kN N/Nu=0.867 满足",
      "1025: 4根18+12根28mm直径钢筋，As=8406.9mm^2"}},
    // The method's bars checked by 6.2.21, worked by hand: a 45, 350 x 400, C50, bars of
    // 500, lc 3.99 m, N 559.1, Mx2 239.8 (Mx1 0), My 151.8 at both ends, target 1.25 %.
    // Cmx ηnsx = 0.7 × 1.061 → 1.0, Mx 239.8; ηnsy = 1 + (3990 / 350)² × 305 / (1300 ×
    // (271.5 + 20)) = 1.1046, My 167.68; e_ix 448.90, e_iy 319.91. The method gives eight bars
    // of 28 mm: Nux 871.6, Nuy 1059.4, Nu0 5263.0, Nu 526.0 kN, 0.941 of N; eight of 32 mm
    // Nux 1057.4, Nuy 1276.6, Nu0 5884.2, Nu 641.4 kN carry it, but do not fit a 45 (GB 50010
    // 8.2.1-1: 45 − 16 = 29 < 32; 28 mm at most). Twelve of 28 mm pass 5 % (7389.0 of
    // 7000 mm²); twelve of 25 mm (4.21 %, four a face) Nux 962.3, Nuy 1156.5, Nu0 5660.3,
    // Nu 579.0 kN carry it.
    {"213-method-bars-short",
     {45, 350, 400, "3.99", 3, 1, 17, "559.1", "239.8", "0", "151.8", "151.8", false, 7},
     {" 8根28mm As=  4926.0 Nux=    871.6 Nuy=   1059.4 Nu0=   5263.0 Nu=    526.0kN N/Nu=1.063 不满足",
      " 12根25mm As=  5890.5 Nux=    962.3 Nuy=   1156.5 Nu0=   5660.3 Nu=    579.0kN N/Nu=0.966 满足",
      "1025: 12根25mm直径钢筋，As=5890.5mm^2"}},
    // A slender seismic column: the second-order moments of the forces as they act, then
    // γRE 0.80, worked by hand: ζc 1.0; ηnsx = 1 + (7000 / 600)² × 560 / (1300 × (266.67 +
    // 20)) = 1.2045, Mx 481.81, γRE Mx 385.45; ηnsy = 1 + (7000 / 400)² × 360 / (1300 ×
    // (133.33 + 20)) = 1.5531, My 310.62, γRE My 248.50 (ηns of γRE M2 over the whole N gave
    // Mx 400.41, My 267.13 and ten bars of 36 mm). Ten bars of 32 mm carry 1325.1 kN ≥ 1200,
    // but do not fit a 40 (GB 50010 8.2.1-1); fourteen of 25 mm carry 1203.8.
    {"213-seismic-second-order",
     {40, 400, 600, "7.0", 2, 1, 1, "1500", "400", "400", "200", "200", true},
     {"1050:  γRE×Mx=0.80×   481.813=   385.450, γRE×My=0.80×   310.619=   248.495kN·m",
      "1025: 14根25mm直径钢筋，As=6872.2mm^2"}},
    // A section much longer than deep (GB 50010 Table 8.5.1, 一侧纵向钢筋 0.2 % of b h),
    // worked by hand: 8000 x 600 lays 17 bars on a face of 8000 and 4 on a face of 600;
    // four of 50 mm give 7854.0 mm², 0.16 %, for 9600.0. Five (9817.5, 0.20 %) lie 130
    // mm apart between the corner bars, 80 mm in the clear (9.3.1): forty bars of 50 mm,
    // 78539.8 mm², 1.64 %. Bars of 50 mm do not fit a 40 (GB 50010 8.2.1-1: 15 mm of cover);
    // of those that fit (25 mm at most) a face of 600 takes seven (520 ≥ 6 × 75), 3436.1
    // mm², short of 9600: the bars are kept and the result names a ≥ 75 mm.
    {"213-one-face-of-600",
     {40, 8000, 600, "4.0", 2, 1, 1, "1500", "400", "0", "200", "0", false},
     {"1025: 40根50mm直径钢筋,保护层厚度<d,不满足8.2.1条,需a≥75mm", "1026: 配筋率=1.64%, 一侧配筋率=0.20%",
      "1028: 保护层厚度<d,不满足8.2.1条,需a≥75mm"}},
    // The a named where the design worked again there carries N with no bars (b 250, h 360,
    // a 24, lc 4.0, C30, bars of 400, N 400, Mx2 120, My2 50). Worked by hand: at a 24 the
    // bars that fit the cover are 16 mm at most (24 - 8 ≥ 16; 18: 15 < 18), which carry N
    // with none (10φ14: N/Nu 1.628); the walk by 6.2.21 takes 6φ28 (N/Nu 0.900), cover 24 -
    // 14 = 10 mm < 28, which needs a ≥ 1.5 × 28 = 42. Worked again at a 42 (h0 318, b0 208):
    // the method's bars pass 5 % (6φ32, 5.36 %) and the walk by 6.2.21 finds no arrangement
    // within 5 % that carries N (10φ22, 3801.3 mm²: N/Nu 1.039): the section is too small at
    // the a that the cover asks. Mended: "需a≥42mm", at which the program stopped with
    // "柱截面太小，正截面承载力不足".
    {"213-cover-named-fails-there",
     {24, 250, 360, "4.0", 2, 1, 1, "400", "120", "0", "50", "0", false},
     {"1025:  6根28mm直径钢筋,保护层厚度<d,不满足8.2.1条,a=42mm时承载力不足,需加大截面",
      " 纵筋直径d=28mm, 保护层厚度a-d/2= 24-14.0= 10.0mm＜d, 不满足GB50010-2010第8.2.1条, a=42mm时承载力不足,需加大截面"}},
    // 9944 x 600: 0.2 % is 11932.8 mm²; a face of 600 takes six bars of 50 mm at 50 mm in
    // the clear (520 mm between the corner bars, five spaces of 100), 11781.0 mm²: the
    // section is refused (it was given 38 bars of 50 mm, a face 0.13 %).
    {"213-faces-cannot-take-least",
     {40, 9944, 600, "4.0", 2, 1, 1, "1500", "400", "0", "200", "0", false},
     {"1025: 错误信息 ! 截面达不到最小配筋率要求 !"}},
};

void golden_run(const GoldenRun& c) {
  ProgramRun run = run_program(Script().menu(40136).str() + typed(c.in) +
                               Script()
                                   .button(dlg101::kCalculate)
                                   .print(dlg::kResult)
                                   .print(dlg::kResult2)
                                   .print(dlg101::kResult3)
                                   .print(dlg101::kReport)
                                   .str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("columns", c.name), kFiles);
}

ZOQ_GOLDEN_CASES(SimplifiedBiaxialRun, "columns", kRuns, golden_run);

TEST(SimplifiedBiaxialDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(Script().menu(40136).str() + "print title\nprint state 1065\n" + typed(kRuns[0].in) +
                               "button 1\nbutton 1124\nprint size\nbutton 2\nmenu 40137\nprint window\nclose child\n");
  EXPECT_TRUE(has(run.transcript, "title: ZOQ-213双向偏心受压矩形截面柱（简捷法）计算")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "state 1065: 3")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 330\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：双偏压柱(简捷法).out\n")) << run.transcript;
}

// The read-back cases on the fields of the first run.
const std::string kFields = typed(kRuns[0].in);
const ReadBackCase kInputCases[] = {
    {"b above h informs", kFields + "set 1086 700\n", {"message: 错误！: H 不得小于 B！"}, true},
    // Mended: the lever arm b0 − a of the y axis was nil and the bars infinite.
    {"a of half b",
     kFields + "set 1042 200\n",
     {"message: 错误！: 钢筋中心至混凝土近边距离不能大于等于b/2 ！"},
     false},
    {"a just below half b", kFields + "set 1042 199\n", {}, true},
};

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run = run_in_process(Script().menu(40136).str() + c.fields + "button 1\nprint 1025\n");
  expect_read_back(run, c, kFiles.input);
}
ZOQ_READ_BACK_CASES(SimplifiedBiaxial, kInputCases, check_read_back);

// Neither moment: the routine's checks end after its box and the calculation is not
// made.
TEST(SimplifiedBiaxialInput, NeitherMoment) {
  const ProgramRun run = run_in_process(Script().menu(40136).str() + typed(kRuns[0].in) +
                                        "set 1017 0\nset 1021 0\nbutton 1\nprint 1025\n");
  EXPECT_EQ(boxes(run.transcript), 1u) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "message: 错误！: Mx2 和 My2 不能同时为 0！")) << run.transcript;
  // A refused first press saves nothing, not even the values accepted.
  EXPECT_FALSE(std::filesystem::exists(run.file(kFiles.input))) << run.transcript;
  EXPECT_FALSE(has(run.transcript, "直径钢筋")) << run.transcript;
}

TEST(SimplifiedBiaxialBars, CountAndShareOfASideAtEachBandEdge) {
  struct Row {
    int side, bars;
    float share;
  } rows[] = {
      {100, 2, 0.0f},         {250, 2, 0.0f},         {251, 3, 0.3333f},      {400, 3, 0.3333f},
      {401, 4, 0.5f},         {600, 4, 0.5f},         {601, 5, 0.6f},         {800, 5, 0.6f},
      {1000, 6, 0.6667f},     {1200, 7, 0.7142857f},  {1400, 8, 0.75f},       {1600, 9, 0.7777778f},
      {1800, 10, 0.8f},       {2000, 11, 0.8181818f}, {2200, 12, 0.8333333f}, {2400, 13, 0.8461539f},
      {2600, 14, 0.8571429f}, {2601, 15, 0.8666667f}, {2800, 15, 0.8666667f}, {3000, 16, 0.8666667f},
      {3001, 17, 0.8666667f}, {9000, 17, 0.8666667f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.side);
    EXPECT_EQ(KFDNDL(r.side), r.bars);
    EXPECT_EQ(GETGAM(r.side), r.share);
  }
}

// Where the simplified method gives no bars, the section's own arrangement (NH bars on
// each side of width b, NV on each side of height h) is checked by 6.2.21: for every
// section of the column bar-layout table that is its first standard arrangement.
TEST(SimplifiedBiaxialBars, TheArrangementIsTheFirstStandardOneOfEachTabledSection) {
  std::vector<std::int32_t> words(kBarLayoutWords);
  PUTPJBSE(words);
  for (int row = 0; row < kBarLayoutRows; ++row) {
    const int key = words[static_cast<size_t>(5 * row)];
    const int b = key / 1000;
    const int h = 10 * (key % 1000);
    SCOPED_TRACE(key);
    EXPECT_EQ(2 * (KFDNDL(b) + KFDNDL(h)) - 4, words[static_cast<size_t>(5 * row + 1)] / 100);
  }
}

// The input of a case: the worked section (a 40, 400 × 600, C30, 400, lc 4.0 m, no
// corner bar, ρmin 0, non-seismic, N 1500) unless the case changes it, and the moments
// about x and y (kN·m) as the second-order step gives them.
struct Case {
  const char* name;
  int a, b, h, js, dc;
  float rho_min, n, mx, my;
  std::vector<const char*> shows;  // in the fields ("1025: …"), the brief report and the book
};

class SimplifiedBiaxialTest : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    kit().add_dialog_resource(dialog101());
    WDialogLoad(101);
  }

  // Runs the start and the design; the fields, the brief report and the book, one text.
  std::string run(const Case& c, int seismic = 0) {
    EXPECT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\r.OUT"));
    EXPECT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\b.tex"));
    BgpVars v;
    v.a = c.a;
    v.b = c.b;
    v.h = c.h;
    v.CC = 30;
    v.JS = c.js;
    v.JD = c.dc;
    v.KDZ = seismic;
    v.lc = 4.0f;
    v.PJLMIN = c.rho_min;
    v.N = c.n;
    v.M2 = c.mx;
    v.My2 = c.my;
    Biaxial213 s;
    if (simplified_biaxial_start(v, s)) simplified_biaxial_design(s, 1.0e6f * s.mx2, 1.0e6f * s.my2);
    EXPECT_FALSE(unit(8).is_open());
    EXPECT_FALSE(unit(9).is_open());
    std::string text;
    for (int id : {dlg::kResult, dlg::kResult2, dlg101::kResult3}) {
      std::string field;
      WDialogGetString(id, field);
      text += std::to_string(id) + ": " + std::string(rtrim(field)) + "\n";
    }
    text += from_gbk(read_bytes(*host_path("D:\\ZOQPROJ\\r.OUT")));
    text += from_gbk(read_bytes(*host_path("D:\\ZOQPROJ\\b.tex")));
    return text;
  }
};

const Case kCases[] = {
    // The method's ten bars of 32 mm leave a cover of 40 − 16 = 24 mm < 32 (GB 50010
    // 8.2.1-1; bars up to 26 mm fit a 40): the walk by 6.2.21 begins at more bars of 25 mm,
    // one more on each face (fourteen: four on a face of 400, five on one of 600), which
    // carry N (N/Nu 0.974).
    {"worked",
     40,
     400,
     600,
     400,
     0,
     0.0f,
     1500.0f,
     400.0f,
     200.0f,
     {"1025: 14根25mm直径钢筋，As=6872.2mm^2", "1026: 配筋率=2.86%, 一侧配筋率=0.82%",
      " 纵筋直径32mm时保护层厚度a-d/2＜d(GB50010-2010第8.2.1条, a= 40mm), 改用直径不大于25mm的钢筋",
      " 14根25mm As=  6872.2 Nux=   2277.2 Nuy=   2634.4 Nu0=   5906.0 Nu=   1539.8kN N/Nu=0.974 满足",
      " eix= 286.67; eiy= 153.33mm",
      " ζx=0.106; ζy=0.159; ψ0=0.546", " ξ= 0.601; Nux1=          2161772.0 N; Asex= 2269.9 mm^2",
      " ξ= 0.657; Nuy1=          2514108.0 N; Asey=      2544.7 mm^2", " γx= 0.3333; γy= 0.5000", "}=   2113.8mm^2$",
      "}=   2208.0mm^2$", " 截面上、下边纵筋根数NH= 3; As1x=  704.6 mm^2",
      " 截面左、右边纵筋根数NV= 4; As1y=  552.0 mm^2", " 上、下边纵筋直径dx=32; 左、右边纵筋直径dy=28; 全截面取d=32"}},
    // A side of 250 mm: two bars, γ 0, so the x sides keep their own area.
    {"side of 250",
     40,
     250,
     600,
     400,
     0,
     0.0f,
     800.0f,
     200.0f,
     50.0f,
     {"1025:  8根25mm直径钢筋，As=3927.0mm^2", " γx= 0.0000; γy= 0.5000", "}=    850.3mm^2$",
      " 截面上、下边纵筋根数NH= 2;"}},
    // No moment about y: the minimum area, no iteration, Ney = 100 N'. The method's ten
    // bars of 18 mm fall short by 6.2.21 with every bar (no ea about y, Nuy = Nu0, so Nu =
    // Nux, worked by hand: 1424.7 kN); ten of 20 mm carry 1565.1.
    {"no moment about y",
     40,
     400,
     600,
     400,
     0,
     0.0f,
     1500.0f,
     400.0f,
     0.0f,
     {"$e_{iy}<0.01,\\ A_{sey}=0.002bh=  480.0mm^2$", "/(1-0.99)= 150000000.N$",
      " ξ= 0.000; Nuy1=                0.0 N; Asey=       480.0 mm^2",
      " 10根18mm As=  2544.7 Nux=   1424.7 Nuy=   4348.1 Nu0=   4348.1 Nu=   1424.7kN N/Nu=1.053 不满足",
      " 10根20mm As=  3141.6 Nux=   1565.1 Nuy=   4563.0 Nu0=   4563.0 Nu=   1565.1kN N/Nu=0.958 满足",
      "1025: 10根20mm直径钢筋，As=3141.6mm^2"}},
    // No moment about x (mended: ψ0 = 0 gave an unbounded Nex): likewise for x.
    {"no moment about x",
     40,
     400,
     600,
     400,
     0,
     0.0f,
     1500.0f,
     0.0f,
     200.0f,
     {"$e_{ix}<0.01,\\ A_{sex}=0.002bh=  480.0mm^2$", "$N_{ex}=N/\\psi_0= 1500000./0.01= 150000000.N$",
      " ξ= 0.000; Nux1=                0.0 N; Asex=  480.0 mm^2", "1025: 10根16mm直径钢筋，As=2010.6mm^2"}},
    // The user's minimum of 1.30 % needs a bar above 22 mm, which the method does not try:
    // its twenty bars of 22 mm (0.76 %) were kept. The walk begins at the lightest of the
    // section's arrangements that reaches 13000 mm², of bars that fit the cover of a 40 (25
    // mm at most, GB 50010 8.2.1-1), worked by hand: twenty of 25 mm give 9817.5, twenty-four
    // (seven a face) 11781.0, twenty-eight (eight a face) 13744.5 (1.37 %, a face 3927.0
    // mm², 0.39 %).
    {"minimum ratio beyond 22 mm",
     40,
     1000,
     1000,
     400,
     0,
     1.30f,
     2000.0f,
     50.0f,
     30.0f,
     {" 要求PJMIN,AS1=             13000.0               650.0 mm^2", " 计算结果小于最小配筋率要求(全截面 1.30%, 一侧0.20%)",
      "1025: 28根25mm直径钢筋，As=13744.5mm^2", "1026: 配筋率=1.37%, 一侧配筋率=0.39%"}},
    // Four corner bars of 20 and six of 50 mm pass 5 %; by 6.2.21 with every bar, among the
    // bars that fit the cover of a 40 (25 mm at most, GB 50010 8.2.1-1), the fewest first:
    // fourteen of 22 mm beside the corners take 1487.7 kN (N/Nu 1.008) and fourteen of 25 mm
    // 1651.5 (five on a face of 400, six on one of 600).
    {"corner bars on 400 x 600",
     40,
     400,
     600,
     400,
     20,
     0.0f,
     1500.0f,
     400.0f,
     200.0f,
     {"用户指定的角部纵向钢筋直径是 20mm,截面积$A_{sc}=  314.2mm^2$", "}= 1324.6mm^2$", "}= 1494.5mm^2$",
      "单根纵筋截面积较大值$A_{s1}= 1324.6mm^2$", " 4根20+ 6根50mm直径钢筋，As=13037.6mm^2",
      " 配筋率= 5.43%, 一侧配筋率= 1.08%", " 简捷法所得配筋的全截面配筋率ρ= 5.43%>5%(GB50010-2010第9.3.1条)，改按第6.2.21条选配",
      " 4根20+14根22mm As=  6578.5 Nux=   2205.8 Nuy=   2556.1 Nu0=   5800.3 Nu=   1487.7kN N/Nu=1.008 不满足",
      " 4根20+14根25mm As=  8128.9 Nux=   2433.3 Nuy=   2819.0 Nu0=   6242.2 Nu=   1651.5kN N/Nu=0.908 满足",
      "1025: 4根20+14根25mm直径钢筋，As=8128.9mm^2"}},
    // b 300: (300 − 150) div 200 is 0 middle bars (mended: 1); each side's middle area
    // goes to its own bars (mended). Its 32 mm do not fit the cover of a 40: the face of 600
    // takes one more bar of 25 mm (that of 300 none at 50 mm in the clear), N/Nu 0.997.
    {"corner bars on 300 x 600",
     40,
     300,
     600,
     400,
     20,
     0.0f,
     1000.0f,
     300.0f,
     100.0f,
     {"单根纵筋截面积较大值$A_{s1}=  643.7mm^2$", "矩形边中部纵筋直径d=32mm",
      "1025: 4根20+ 8根25mm直径钢筋，As=5183.6mm^2"}},
    // Corner bars and small moments (mended: the minimum steps beside corner bars): one
    // side below 0.2 % raises the middle bars to 16 mm.
    {"corner bars below the one-side minimum",
     40,
     400,
     600,
     400,
     14,
     0.0f,
     1000.0f,
     50.0f,
     20.0f,
     {" 4根14+ 6根12mm直径钢筋，As= 1294.3mm^2", " 要求PJSMIN,AS1=               480.0               172.1 mm^2",
      " 计算结果小于配筋率要求，按截面一侧最小配筋率配筋，结果为:", "1025: 4根14+ 6根16mm直径钢筋，As=1822.1mm^2",
      "1026: 配筋率=0.76%, 一侧配筋率=0.21%"}},
    {"corner bars below the user's minimum",
     40,
     400,
     600,
     400,
     14,
     1.0f,
     1000.0f,
     50.0f,
     20.0f,
     {" 要求PJMIN,AS1=              2400.0               297.4 mm^2", "1025: 4根14+ 6根20mm直径钢筋，As=2500.7mm^2",
      "1026: 配筋率=1.04%, 一侧配筋率=0.26%"}},
    // A bar above 50 mm: IFINDSD's line and the error end with the largest ratio that the
    // section's ten bars give within 5 %: 36 mm, 4.24 % (40 mm gives 5.24 %).
    {"bars above 50 mm",
     40,
     400,
     600,
     400,
     0,
     0.0f,
     1500.0f,
     3000.0f,
     200.0f,
     {" WRONG for FINDSD, THE STEEL BAR\"S DIAMETER > 50", " >>>$$$<<< error 2502",
      " ERROR !!! 柱截面太小，正截面承载力不足 ! 配筋率= 4.24 %", "1025: 错误信息 ! 柱截面太小，正截面承载力不足 !",
      "1026: 该截面本软件能配的最大配筋率=4.24 %", "\\end{document}"}},
    // The y iteration swings between the small and the large ξ (mended: a cap). By 6.2.21
    // (worked by hand) the walk begins at 25 mm, the first whose five bars on a side of width
    // b reach 0.2 % of b h (22 mm: 1900 < 1920 mm²), and 24 bars of 25 mm carry 6180.7 kN.
    {"an iteration that does not converge",
     300,
     640,
     1500,
     400,
     0,
     0.0f,
     5900.0f,
     2600.0f,
     300.0f,
     {" y方向迭代100次未收敛，改按第6.2.21条选配", "$y$方向迭代100次未收敛,\\ 改按第6.2.21条选配\\\\[9pt]",
      " 24根25mm As= 11781.0 Nux=   7147.7 Nuy=  12896.5 Nu0=  17969.2 Nu=   6180.7kN N/Nu=0.955 满足",
      "1025: 24根25mm直径钢筋,钢筋净距-15.0mm<50mm,不满足9.3.1条", "\\end{document}"}},
    {"axial ratio above 1.1",
     40,
     400,
     600,
     400,
     0,
     0.0f,
     3800.0f,
     400.0f,
     200.0f,
     {" 轴压比=  1.107 过大! 软件不能配筋,请修改截面。", "1025: 错误信息 ! 柱截面太小，正截面承载力不足 !",
      "1026: 该截面本软件能配的最大配筋率=4.24 %"}},
    {"steel 500",
     40,
     400,
     600,
     500,
     0,
     0.0f,
     1500.0f,
     400.0f,
     200.0f,
     {" Bc,Hc=   400.   600. mm,Fy=435 N/mm^2", " 纵筋直径28mm时保护层厚度a-d/2＜d(GB50010-2010第8.2.1条, a= 40mm), 改用直径不大于25mm的钢筋",
      "1025: 14根25mm直径钢筋，As=6872.2mm^2"}},
    // Bars that no bar fits: at a 17 even 12 mm leaves 11 mm of cover (a 18 needed); the
    // method's bars stand and the third result line says the clause and the a they need.
    {"a that no bar fits",
     17,
     400,
     600,
     400,
     0,
     0.0f,
     1000.0f,
     100.0f,
     50.0f,
     {" 纵筋直径d=16mm, 保护层厚度a-d/2= 17- 8.0=  9.0mm＜d, 不满足GB50010-2010第8.2.1条, 需a≥ 24mm",
      "1028: 保护层厚度<d,不满足8.2.1条,需a≥24mm"}},
};

TEST_F(SimplifiedBiaxialTest, DesignsForTheMomentsOfBothAxes) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string text = run(c);
    for (const char* s : c.shows) EXPECT_TRUE(has(text, s)) << s << "\n" << text;
    EXPECT_FALSE(has(text, "nan") || has(text, "inf") || has(text, "***")) << text;
  }
}

// Sections that the simplified method refused (more than 5 %, a bar above 50 mm): each
// is now given the lightest arrangement that carries N by GB 50010 6.2.21 with every bar,
// and the bars are checked here on a second road (tests/columns/rectangle_reference.h):
// they carry N and the next lighter listed bar does not. A section that no arrangement
// within 5 % carries is still refused. The moments are those after the second-order step
// (kN·m); the values shown were worked by hand (python3 from the clauses, each bar at its
// strain).
TEST_F(SimplifiedBiaxialTest, SectionsTheSimplifiedMethodRefusedAreCheckedBy6221) {
  // The bars taken and the next lighter ones the walk tried (count 0: none): nh bars on each
  // face of width b, nv on each of height h, corner bars of dc (0: of d). Bars above 26 mm
  // do not fit the cover of a 40 (GB 50010 8.2.1-1: a − d/2 ≥ d); more bars of 25 mm take
  // their place, one more on each face at 50 mm in the clear (9.3.1).
  struct Row {
    Case c;
    RectangleBars taken, lighter;
  } rows[] = {
      // 20 of 25 mm (six a face): Nu 1882.9 kN; 20 of 22 mm, tried before it: Nu 1619.4 kN,
      // N/Nu 1.026. (The method's twelve of 32 mm, which carry 1882.8 kN, do not fit a 40.)
      {{"500 x 500 beyond 5 %", 40, 500, 500, 500, 0, 0.0f, 1661.4f, 132.084f, 584.452f,
        {"1025: 20根25mm直径钢筋，As=9817.5mm^2", " N/Nu=0.882 满足"}},
       {6, 6, 0, 25}, {6, 6, 0, 22}},
      // 18 of 25 mm (five on a face of 400, six on one of 600): Nu 2004.3 kN; 18 of 22 mm:
      // Nu 1727.0 kN. (The ten of 36 mm of the tables' walk do not fit a 40.)
      {{"400 x 600 with a bar above 50 mm", 40, 400, 600, 500, 0, 0.0f, 2000.0f, 136.667f, 467.5f,
        {"1025: 18根25mm直径钢筋，As=8835.7mm^2", " N/Nu=0.998 满足"}},
       {5, 6, 0, 25}, {5, 6, 0, 22}},
      // 4 of 25 and 6 of 22 mm: Nu 1499.4 kN; 6 of 25 mm: Nux 3655.6, Nuy 1859.7, Nu0
      // 5567.3, Nu 1583.1.
      {{"400 x 600 with corner bars of 25 mm", 40, 400, 600, 500, 25, 0.0f, 1500.0f, 134.517f, 307.95f,
        {"1025: 4根25+ 6根25mm直径钢筋，As=4908.7mm^2", " N/Nu=0.947 满足"}},
       {3, 4, 25, 25}, {3, 4, 25, 22}},
      // 12 of 22 mm: Nu 2021.2 kN; 12 of 25 mm (2.91 %): Nux 4262.7, Nuy 2582.7, Nu0
      // 5458.1, Nu 2280.1.
      {{"450 x 450 beyond 5 %", 40, 450, 450, 500, 0, 0.0f, 2113.9f, 59.5f, 281.2f,
        {"1025: 12根25mm直径钢筋，As=5890.5mm^2", " N/Nu=0.927 满足"}},
       {4, 4, 0, 25}, {4, 4, 0, 22}},
      // The walk begins at 20 mm, the first whose four bars on a side of width b reach
      // 0.2 % of b h (18 mm: 1018 < 1080 mm²): 16 of 20 mm, Nux 8234.9, Nuy 4186.1, Nu0
      // 9908.5, Nu 3855.1.
      {{"600 x 900 beyond 5 %", 40, 600, 900, 500, 0, 0.0f, 3701.0f, 163.2f, 785.5f,
        {"1025: 16根20mm直径钢筋，As=5026.5mm^2", " N/Nu=0.960 满足"}},
       {4, 6, 0, 20}, {}},
      // The same with the user's minimum of 1.30 %: the walk begins at 16 of 25 mm (1.45 %).
      {{"600 x 900 with a minimum of 1.30 %", 40, 600, 900, 500, 0, 1.30f, 3701.0f, 163.2f, 785.5f,
        {"1025: 16根25mm直径钢筋，As=7854.0mm^2", " N/Nu=0.822 满足"}},
       {4, 6, 0, 25}, {}},
      // Mx 3000 kN·m: nothing within 5 % carries N. The bars of 25 mm that fit the cover end
      // at twenty (9817.5 mm²: five on a face of 400, seven on one of 600 at 50 mm in the
      // clear), and ten of 36 mm (4.24 %), which give more, are tried last: Nu 399.8 kN.
      {{"400 x 600 that nothing within 5 % carries", 40, 400, 600, 400, 0, 0.0f, 1500.0f, 3000.0f, 200.0f,
        {" 10根36mm As= 10178.8 Nux=    427.5 Nuy=   3269.1 Nu0=   6950.8 Nu=    399.8kN N/Nu=3.752 不满足",
         " 配筋率达5%仍不满足GB50010-2010第6.2.21条", "1025: 错误信息 ! 柱截面太小，正截面承载力不足 !",
         "1026: 该截面本软件能配的最大配筋率=4.24 %"}},
       {}, {3, 4, 0, 36}},
  };
  for (const Row& r : rows) {
    const Case& c = r.c;
    SCOPED_TRACE(c.name);
    const std::string text = run(c);
    for (const char* s : c.shows) EXPECT_TRUE(has(text, s)) << s << "\n" << text;
    EXPECT_FALSE(has(text, "nan") || has(text, "inf") || has(text, "***")) << text;
    RectangleSection s;
    s.b = c.b;
    s.h = c.h;
    s.a = c.a;
    s.fc = 14.3f;
    s.fy = c.js == 500 ? 435.0f : 360.0f;
    const double nn = 1000.0 * c.n;
    const auto nu = [&](const RectangleBars& b) { return nu_6221(s, b.nh, b.nv, b.dc, b.d, nn, 1.0e6 * c.mx, 1.0e6 * c.my); };
    if (r.taken.d > 0) {
      EXPECT_TRUE(has(text, cat({"1025: ", bars_name(r.taken)}))) << bars_name(r.taken);
      EXPECT_LE(nn, nu(r.taken));
    }
    if (r.lighter.d > 0) {
      EXPECT_TRUE(has(text, cat({" ", bars_name(r.lighter), " As="}))) << bars_name(r.lighter) << "\n" << text;
      EXPECT_GT(nn, nu(r.lighter));
    }
  }
}

// Beside the user's corner bars, the one-side ratio of the result (GB 50010 Table 8.5.1,
// 一侧纵向钢筋 0.2 % of b h) is that of the face of the arrangement that holds fewer bars:
// KFDNDL bars on it, two of them the corner bars. Sections where the count that sizes the
// middle bars, (side − 150)/200, differs from it (451 and 540 wide: one counted, two laid;
// 250: one counted, none laid) and one where it does not (400 × 2000, whose one middle bar
// reaches 0.2 % only by the walk of 6.2.21). The expectation is worked here from the bars
// that field 1025 names.
TEST_F(SimplifiedBiaxialTest, WithCornerBarsAFaceHoldsTheBarsOfItsArrangement) {
  const Case rows[] = {
      {"451 x 1452", 80, 451, 1452, 400, 20, 0.0f, 937.0f, 178.0f, 329.0f, {}},
      {"540 x 1194", 80, 540, 1194, 400, 20, 0.0f, 937.0f, 178.0f, 329.0f, {}},
      {"250 x 600", 40, 250, 600, 400, 14, 0.0f, 900.0f, 120.0f, 40.0f, {}},
      {"400 x 2000", 40, 400, 2000, 400, 12, 0.0f, 900.0f, 400.0f, 40.0f, {}},
  };
  const std::regex bars("1025: 4根([0-9]+)\\+ *([0-9]+)根([0-9]+)mm");
  const std::regex ratios("1026: 配筋率= *([0-9.]+)%, 一侧配筋率= *([0-9.]+)%");
  for (const Case& c : rows) {
    SCOPED_TRACE(c.name);
    const std::string text = run(c);
    std::smatch b, r;
    ASSERT_TRUE(std::regex_search(text, b, bars)) << text;
    ASSERT_TRUE(std::regex_search(text, r, ratios)) << text;
    const int dc = std::stoi(b[1]), middle = std::stoi(b[2]), d = std::stoi(b[3]);
    // The faces of the arrangement: KFDNDL bars on each, or more where the walk took more
    // bars of a thinner diameter for the cover (GB 50010 8.2.1-1): one of the ways to lay
    // the bars named on faces that hold at least KFDNDL gives the ratio printed.
    bool laid = false;
    for (int nh = KFDNDL(c.b); 2 * (nh + KFDNDL(c.h)) - 4 <= 4 + middle && !laid; ++nh) {
      const int nv = (4 + middle + 4) / 2 - nh;
      const double face = 0.7853981 * (2.0 * dc * dc + (std::min(nh, nv) - 2) * d * d) / (double(c.b) * c.h);
      laid = std::fabs(std::stod(r[2]) - 100.0 * face) <= 0.005 + 1e-9 && 100.0 * face >= 0.2;
    }
    EXPECT_TRUE(laid) << text;
  }
}

// The books of the designs, the corner bars and the two error ends typeset.
class SimplifiedBiaxialBooks : public SimplifiedBiaxialTest {};

TEST_F(SimplifiedBiaxialBooks, Typeset) {
  if (const std::string why = cannot_typeset(); !why.empty()) GTEST_SKIP() << why;
  // Each case's book kept under the case's name, and all of them typeset in one run of
  // TeX, which says of each book whether it typesets.
  std::vector<std::filesystem::path> books;
  for (const Case& c : kCases) {
    run(c);
    const std::filesystem::path b = *host_path("D:\\ZOQPROJ\\b.tex");
    books.push_back(b.parent_path() / (std::string("book-") + c.name + ".tex"));
    std::filesystem::copy_file(b, books.back(), std::filesystem::copy_options::overwrite_existing);
  }
  EXPECT_TRUE(typesets(books));
}

// γRE scales the four moments and N together (11.1.6), in the lines that 212 and 220
// write: N' = 0.80 × 1500 kN, and the eccentricities are those without seismic action.
TEST_F(SimplifiedBiaxialTest, SeismicDesignScalesTheFourMomentsAndN) {
  Case c = kCases[0];
  const std::string text = run(c, 1);
  EXPECT_TRUE(has(text, " 抗震设计, n=N/(Fc×A)=     1500.00/( 14.3× 400× 600)= 0.437")) << text;
  EXPECT_TRUE(has(text,
                  " 抗震设计, n≥0.15, γRE=0.80\r\n 静力方程左端项乘以γRE得到：\r\n Mx2=     320.00, Mx1=       0.00, "
                  "My2=     160.00, My1=       0.00kN·m"))
      << text;
  EXPECT_TRUE(has(text, " 抗震计算将轴力N和弯矩M同乘以γRE=0.80, γRE×N=  1200.00kN用于计算")) << text;
  EXPECT_TRUE(has(text, R"(抗震计算将轴力$N$和弯矩$M$同乘以$\gamma_{RE}=0.80,\ \gamma_{RE}N=  1200.00kN$用于计算\\[9pt])"))
      << text;
  EXPECT_TRUE(has(text, "以下当做静力问题求解")) << text;
  EXPECT_TRUE(has(text, " AN=       1200000.")) << text;
  EXPECT_TRUE(has(text, " eix= 286.67; eiy= 153.33mm")) << text;
}

// Bad values in every field of dialog 101, from the worked case of 213.
const HostileModule kSimplifiedBiaxialHostile[] = {
    // Known: the second-order step of both biaxial modules prints e0 in F7.2, so My2 of
    // 99999 kN·m (e0 of 67 m) shows asterisks in its brief line; to be widened there.
    // The end moments Mx1 and My1 are signed (single or double curvature).
    {213, "set 1007 4\npick 1035 3\nset 1015 1500\nset 1017 400\nset 1021 200\n", {{1021, "99999"}}, {},
     {dlg101::kM1, dlg101::kMy1}},
};
ZOQ_HOSTILE_INPUT(SimplifiedBiaxial, kSimplifiedBiaxialHostile);

}  // namespace
}  // namespace zoq::test::simplebiaxial_test
