// Module 212, columns under biaxial bending: golden runs from the menu item to the files,
// the checks of dialog 153, and the design itself on a database that the tests give
// (the axial-ratio limit, the minimum-ratio fallback, the least diameter, the tension
// walk and its failure, missing data, and the call of the joint design).
#include "columns/biaxial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "columns/biaxial_data.h"
#include "columns/biaxial_dialog.h"
#include "columns/biaxial_search.h"
#include "columns/rectangle_capacity.h"
#include "columns/rectangle_reference.h"
#include "columns/stored_arrangements_support.h"
#include "kernel/barlayout.h"
#include "kernel/calculation_fixture.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"

namespace zoq::test::biaxial_test {
namespace {

const ModuleFiles kFiles{"双偏压(拉)柱设计.OUT", "zoq0212.tex", "zoq-0212.TXT"};

// The values typed into dialog 153. List positions: b and h 200 1, 240 2, 250 3, 300 4,
// 350 5, 400 6, 450 7, 500 8, 550 9, 600 10, 650 11, 700 12, 950 17, 1000 18, 1100 19, 1200 20;
// concrete C25 1, C30 2, C35 3; steel 335 1, 400 2, 500 3.
struct Input {
  int b, h;
  const char* lc;
  int concrete, steel;
  const char *n, *mx2, *mx1, *my2, *my1;
  bool seismic;
};

std::string typed(const Input& in) {
  return Script()
      .pick(dlg153::kB, in.b)
      .pick(dlg153::kH, in.h)
      .set(dlg153::kLc, in.lc)
      .pick(dlg153::kConcrete, in.concrete)
      .pick(dlg153::kSteel, in.steel)
      .set(dlg153::kN, in.n)
      .set(dlg153::kMx2, in.mx2)
      .set(dlg153::kMx1, in.mx1)
      .set(dlg153::kMy2, in.my2)
      .set(dlg153::kMy1, in.my1)
      .check(dlg153::kSeismic, in.seismic);
}

std::string calculate(const std::string& fields) {
  return Script().menu(40051).raw(fields).button(dlg153::kCalculate).print(dlg::kResult).print(dlg::kResult2).str();
}

struct Case {
  const char* name;  // also the folder of the golden files
  Input in;
  std::vector<const char*> expect;  // worked values the transcript must show
};

const Case kCases[] = {
    // The top arrangement, 12 bars of 25 mm: 12 × 490.87 / 120000 = 4.91 %.
    {"212-too-small", {4, 6, "3.0", 2, 2, "500", "400", "0", "300", "0", false},
     {"1025: 错误信息 ! 柱截面太小，正截面承载力不足 !", "1026: 该截面本软件能配的最大配筋率= 4.91 %"}},
    // Worked by hand: 700 x 700 under small moments takes the least ratio of Table 8.5.1,
    // 0.55 % of 490000 = 2695 mm², 168.4 a bar of sixteen: 16 mm, 3217.0 mm², 0.66 %; five of
    // them on each face, 1005.3 mm², 0.205 % (the share of the count alone named 0.16 %).
    {"212-one-side-of-700", {12, 12, "3.0", 2, 2, "3000", "100", "0", "50", "0", false},
     {"1025: 16根16mm直径钢筋，As=3217.0mm^2", "1026: 配筋率=0.66%,一侧配筋率= 0.21%"}},
    // Mr of layout 2 (14 bars of 28 mm) 0.99 × 812.6 = 804.5 ≥ 760; of 10 bars of 32 mm 723.5.
    // One side: four bars of 28 mm on the face of 400, 2463.0 / 180000 = 1.37 %. Worked by
    // hand (GB 50010 8.2.1-1): bars of 28 mm at a_s 40 leave 40 − 14 = 26 mm of cover < 28;
    // of 25 mm no face of 300 takes more (220 < 3 × 75), and fourteen of 22 mm fall short
    // (N/Nu 1.281): the thicker bars are kept, and the result names the section (a ≥ 1.5 × 28
    // = 42 mm was named, where a is fixed at 40 mm and no field holds it).
    {"212-grade-500", {4, 10, "3.0", 3, 3, "1503", "760", "0", "0", "0", false},
     {"1025: 14根28mm直径钢筋,保护层厚度<d,不满足8.2.1条,需加大截面;钢筋净距45.3mm<50mm,不满足9.3.1条", "1026: 配筋率=4.79%,一侧配筋率= 1.37%"}},
    // Ms = 58.3 kN·m along 31.0°: even the first arrangement, 8 bars of 12 mm, resists
    // 0.99 × 82.5 = 81.7 (Mx0 101.7, My0 74.7, β 1.522 at n 0.291).
    {"212-lightest-arrangement", {4, 6, "3.0", 2, 2, "500", "50", "0", "30", "0", false},
     {"1025:  8根12mm直径钢筋，As=904.8mm^2", "1026: 配筋率=0.75%,一侧配筋率= 0.28%"}},
    // Bars of 500 (fy 435): Ms = 223.6 kN·m along 26.6° at n 0.291; the search starts at
    // 16 mm (one side's 3 bars reach 0.2 %), whose Rr 289.6 (Mx0 369.0, My0 253.6, β
    // 1.429) resists it.
    {"212-grade-500-400x600", {6, 10, "3.0", 2, 3, "1000", "200", "0", "100", "0", false},
     {"1025: 10根16mm直径钢筋，As=2010.6mm^2", "1026: 配筋率=0.84%,一侧配筋率= 0.25%"}},
    {"212-absent-240", {2, 6, "3.0", 2, 2, "500", "100", "0", "50", "0", false},
     {"1025: 截面240×400不在配筋表中,暂不能配筋;可取的b、h见简报"}},
    {"212-absent-450-1100", {7, 19, "3.0", 2, 2, "500", "100", "0", "50", "0", false},
     {"1025: 截面450×1100不在配筋表中,暂不能配筋;可取的b、h见简报"}},
    {"212-h-below-b", {10, 6, "3.0", 2, 2, "500", "100", "0", "50", "0", false},
     {"message: 错误！: H 不得小于 B！", "1025: 截面600×400不在配筋表中;可将b与h(Mx与My)互换为400×600后再算"}},
    // The sections of the bar-layout table have h ≥ b (its rows give b 400 the depths 400
    // to 800 by 50, 850, 900, 950, 1000, 1100, 1200, 1300, 1400; b 800 has 800, 900, 950,
    // 1000, 1100, 1200, 1300, 1400; b 1400 has 1400 alone; b 250 goes to 900). 800 × 400 is 400 × 800 turned a quarter: the user is
    // told to exchange b and h with the moments about the two axes; 1400 × 250 turned is
    // 250 × 1400, not in the table either: the sizes it holds are named. Both said
    // "IB,IH=    800    400 KSSCH=  800040 mm 截面暂不能配筋" before.
    {"212-b-above-h-turned", {14, 6, "3.0", 2, 2, "500", "100", "0", "50", "0", false},
     {"1025: 截面800×400不在配筋表中;可将b与h(Mx与My)互换为400×800后再算"}},
    {"212-b-above-h-absent-either-way", {22, 3, "3.0", 2, 2, "500", "100", "0", "50", "0", false},
     {"1025: 截面1400×250不在配筋表中,暂不能配筋;可取的b、h见简报"}},
    // γRE 0.85 on N and the moments: 85 kN with e0x 500 and e0y 1000 mm; the first
    // arrangement of the walk, 10 bars of 16 mm, resists 1 / (1 / 723.8 kN + 6.269E-6 / mm)
    // = 130.7 kN ≥ 85 (worked by hand from Mx0 200.35 and My0 131.79 kN·m).
    {"212-seismic-tension", {6, 10, "3.0", 2, 2, "-100", "100", "0", "50", "0", true},
     {"1025: 10根16mm直径钢筋，As=2010.6mm^2"}},
    {"212-seismic-n010", {6, 10, "3.0", 2, 2, "343.2", "200", "0", "50", "0", true}, {}},
    {"212-seismic-n015", {6, 10, "3.0", 2, 2, "514.8", "200", "0", "50", "0", true}, {}},
    // Worked by hand (GB 50010 11.4.16 and Table 11.4.16): n = 3700 / (14.3 × 400 × 600) =
    // 1.0781 > 1.05, within the method's 1.1: the design stops.
    {"212-seismic-axial-ratio-above-the-ceiling", {6, 10, "3.0", 2, 2, "3700", "200", "0", "50", "0", true},
     {"1025: 轴压比n=1.078大于规范11.4.16条的上限1.05,不满足,不能设计！"}},
    // n = 686.4 / (14.3 × 400 × 600) = 0.200, γRE 0.80 on N and the moments, worked by hand
    // in float: γRE N = 549.12 kN, γRE Mx2 = 280 and γRE My2 = 80 (lc/i 17.3 and 26.0 need no
    // second order), with γRE N ea (20 mm about each axis) Mx 290.98 and My 90.98 kN·m, Ms
    // 304.87 along 17.4°; at the ratio 0.160 the 304.4 of 18 mm falls short and 20 mm resists
    // 343.9. N kept whole gave Mx 293.73, My 93.73, Ms 308.32 within the 312.1 of 18 mm at
    // 0.200. By 6.2.21 with Nux and Nuy of the bar rows (6.2.1, 6.2.8-1) and Nu0 of 6.2.15,
    // worked by hand: at e_iy 529.9 and e_ix 165.7 mm 10 bars of 18 mm carry 542.8 kN, short
    // of 549.12; 10 of 20 mm carry 621.0.
    {"212-seismic-scaled-force", {6, 10, "3.0", 2, 2, "686.4", "350", "0", "100", "0", true},
     {"1025: 10根20mm直径钢筋，As=3141.6mm^2"}},
    // A slender seismic column: the second-order moments are those of the actual forces,
    // worked by hand in float: ζc 2.27 → 1.0; ηnsx = 1 + 10² × 560 / (1300 × (384.11 + 20)) =
    // 1.1066, Cmx 0.85, Cm ηns 0.941 → 1.0, Mx 290; ηnsy = 1 + 15² × 360 / (1300 × (116.56 +
    // 20)) = 1.4563, Cm ηns 1.2378, My 108.93; times γRE 0.80 232.00 and 87.14, with γRE N ea
    // (604 × 0.020) 244.08 and 99.22 kN·m, Ms 263.5 (ηns of γRE M2 / N gave Mx 247.10, My
    // 107.86). The bars are those of the search (not worked by hand).
    {"212-seismic-second-order", {6, 10, "6.0", 2, 2, "755", "290", "145", "88", "44", true},
     {"1025: 10根18mm直径钢筋，As=2544.7mm^2"}},
    // Along 90° the radius is 0.99 My0; with N eay = 500 × 0.020 the moment is 110 kN·m
    // (worked by hand): 16 mm resists 102.8, 18 mm 117.2.
    {"212-weak-axis-only", {4, 6, "3.0", 2, 2, "500", "0", "0", "100", "0", false},
     {"1025:  8根18mm直径钢筋，As=2035.8mm^2"}},
    // Worked by hand: ηnsx = 1 + 10² × 560 / (1300 × 250) = 1.172, Cmx ηnsx = 0.996 → 1.0,
    // Mx 230; ηnsy = 1 + 15² × 360 / (1300 × 100) = 1.623, Cmy ηnsy = 1.380, My 110.37. With
    // N ea (20 mm about each axis) Mx 250, My 130.37: Ms 281.95 along 27.54°, where 16 mm
    // resists 275.8 (Mx0 344.8, My0 234.8, β 1.529) and 18 mm 308.9; without ea Ms 255.11
    // along 25.63° was within the 280.1 of 16 mm.
    {"212-accidental-eccentricity", {6, 10, "6.0", 2, 2, "1000", "230", "115", "80", "40", false},
     {"1025: 10根18mm直径钢筋，As=2544.7mm^2"}},
    // 450 x 900 with bars of 335: the tables of that steel do not hold the section; the
    // result says so, not that the section is too small.
    {"212-335-not-in-tables", {7, 16, "3.0", 2, 1, "1000", "300", "0", "100", "0", false},
     {"1025: 错误信息 ! 双偏压数据库没有此截面配335级钢筋的数据 !", "1026: "}},
    // The arrangement of the tables checked by 6.2.21 with every bar, worked by hand: 700 x
    // 1200, C30, bars of 500, lc 6.74 m, N 9619.7, Mx2 1953.6 (Mx1 76.5), My2 638.4 (My1
    // −297.5); n 0.801, lc/i 19.5 and 33.4 within 33.5 and 39.6: no second order. e_ix =
    // 203.09 + 40 = 243.09, e_iy = 66.36 + 23.33 = 89.70. The tables give twenty bars of 28
    // mm: Nux 10979.4, Nuy 13138.4, Nu0 17369.0, Nu 9122.5 kN, N/Nu 1.055; twenty of 32 mm
    // Nux 12076.5, Nuy 14392.5, Nu0 19009.0, Nu 10032.2 carry it. Bars above 26 mm do not fit
    // a_s 40 (GB 50010 8.2.1-1: 40 − 14 = 26 < 28): the walk takes more bars of those that
    // fit, the fewest first: thirty-two of 22 mm take 9097.1 kN, thirty-two of 25 mm (nine
    // on a face of 700, 70 mm in the clear) Nu 9954.2 carry it.
    {"212-tables-short", {12, 20, "6.74", 2, 3, "9619.7", "1953.6", "76.5", "638.4", "-297.5", false},
     {"1025: 32根25mm直径钢筋，As=15708.0mm^2"}},
    // Beyond the top arrangement of the tables, worked by hand: 400 x 400, C35, bars of
    // 500, lc 2 m, N 2661.4, Mx 169.4, My 154.2; n 0.996 (Cm ηns 0.7 × 1.04 → 1.0). With N ea
    // Ms 304.29 beyond the 301.49 of the top (twelve bars of 28 mm). By 6.2.21 at e_ix 83.65,
    // e_iy 77.94 from the start up: eight of 32 mm take 2521.5 kN, twelve of 28 mm Nux
    // 3613.2, Nuy 3730.4, Nu0 5762.8, Nu 2693.2 ≥ 2661.4. Neither fits a_s 40 (GB 50010
    // 8.2.1-1): of the bars that fit, sixteen of 22 mm take 2428.1 kN, sixteen of 25 mm (five
    // a face of 400: 80 mm between centres) 2786.5 (7854.0 mm², 4.91 %).
    {"212-beyond-the-tables-top", {6, 6, "2.0", 3, 3, "2661.4", "169.4", "0", "154.2", "0", false},
     {"1025: 16根25mm直径钢筋，As=7854.0mm^2"}},
    // A slender column at small moments checked as an axial member too (GB 50010 6.2.15),
    // worked by hand: 400 x 400, C30, bars of 400, lc 12 m: l0/b 30, φ 0.52; eight bars of 14
    // mm, which carry N e_i by 6.2.21 (N/Nu 0.982), carry 0.9 × 0.52 × (14.3 × 160000 + 360 ×
    // 1231.5) = 1278.3 kN as an axial member (they were given); sixteen of 22 mm, 3.80 %,
    // with A − A's 0.9 × 0.52 × (14.3 × 153917.9 + 360 × 6082.1) = 2054.8 < 2059.2 (by the
    // gross area 2095.5); sixteen of 25 mm, 4.91 %, 2341.5.
    {"212-slender-axial-member", {6, 6, "12", 2, 2, "2059.2", "1.65", "1.65", "1.65", "1.65", false},
     {"1025: 16根25mm直径钢筋，As=7854.0mm^2", "1026: 配筋率=4.91%,一侧配筋率= 1.53%"}},
    // 850 x 850, whose second arrangement the layout table gives as twenty bars of 40 mm
    // and the checks and the capacity tables lay as twenty-four (one bar more on each
    // face). Worked by hand: C30, bars of 400, lc 3 m (lc/i 12.2, no second order), N 5690,
    // Mx2 3870; e_ix = 680.14 + 28.33 = 708.47 mm, no moment about y (Nuy = Nu0): twenty bars
    // of 40 mm Nux 5051.3, Nu0 19020.1, Nu 5051.3 kN, N/Nu 1.126; twenty-four Nux 5700.7,
    // Nu0 20757.8, N/Nu 0.998. The result names the twenty-four bars checked (it named 20).
    // Bars of 40 mm leave 20 mm of cover at a_s 40 (GB 50010 8.2.1-1); those that fit give at
    // most forty of 25 mm (eleven a face of 850), 19635 mm², short of it: the bars are kept
    // and the result names the section (it named a ≥ 60 mm, which no field holds).
    {"212-second-arrangement-850", {15, 15, "3.0", 2, 2, "5690", "3870", "0", "0", "0", false},
     {"1025: 24根40mm直径钢筋,保护层厚度<d,不满足8.2.1条,需加大截面"}},
    // Tension by 6.2.25 with the section's own Mu, worked by hand: 1100 x 1100, C35, bars of
    // 500, N −2146.2, Mx2 1514.4, My2 583; e0 = 1622.7E6 / 2146200 = 756.1 mm at 21.1° from
    // b; the walk from 22 mm (seven bars on a side reach 0.2 %): 24φ25 Nu0 = 11781.0 × 435
    // = 5124.7 kN, Mu 2547.0 kN·m in the plane of the moment, Nu = 1 / (1/5124.7 + 756.1 /
    // 2547.0E3) = 2032.6 kN < 2146.2; 24φ28 Nu0 6428.3, Mu 3111.5, Nu 2509.0 kN carries (the
    // tables' Mx0 = My0 = 2801 gave 24φ25 2150.3 kN). Bars of 28 mm do not fit a_s 40 (GB
    // 50010 8.2.1-1): 28φ25 (eight a face) Nu0 = 13744.5 × 435 = 5978.9 kN, Mu 2919.6, Nu =
    // 1 / (1/5978.9 + 756.1 / 2919.6E3) = 2346.2 kN carries.
    {"212-tension-section-mu", {19, 19, "3.0", 3, 3, "-2146.2", "1514.4", "0", "583", "0", false},
     {"1025: 28根25mm直径钢筋，As=13744.5mm^2"}},
    // Without an axial force the bars carry the moment in its plane with every bar, worked
    // by hand: 600 x 600, C30, bars of 400, Mx2 400, My2 200 (no second order at N 0):
    // M = 447.2 kN·m at 26.6° from h. The capacity tables at n 0 chose twelve bars of 25 mm,
    // whose Mu in that plane is the value of the golden (checked against the second road of
    // the tests within 0.2 %).
    {"212-without-axial-force", {10, 10, "3.0", 2, 2, "0", "400", "0", "200", "0", false}, {}},
    // Worked by hand (GB 50010 9.3.1-1, one placement of the bars): 300 x 400, C30, bars of
    // 400, lc 3 m, N 800, Mx2 204, My2 40; ζc = 0.5 × 14.3 × 120000 / 800000 = 1.07 → 1.0, no
    // second order (lc/i 17.3 and 34.6 within 34); with N ea Mx 220, My 56, Ms 227.0 kN·m. The
    // tables give the second arrangement, twelve bars of 25 mm (Rr 268.1), which the check
    // lays four to a face of 300: (300 − 80)/3 − 25 = 48.3 mm in the clear < 50 (one-side
    // 4 × 490.9 / 120000 = 1.64 %); it was taken so. The walk begins at the bars that keep 50
    // mm: at e_ix = 255 + 20 = 275 and e_iy = 50 + 20 = 70 mm (python3, each bar at its
    // strain) twelve of 22 mm, four on each face ((300 − 80)/3 − 22 = 51.3 mm; (400 − 80)/3 −
    // 22 = 84.7), Nux 980.9, Nuy 1928.1, Nu0 3292.9, Nu 810.1 kN ≥ 800: 4561.6 mm², 3.80 %,
    // one side 4 × 380.1 / 120000 = 1.27 %.
    {"212-second-arrangement-closer-than-50", {4, 6, "3.0", 2, 2, "800", "204", "0", "40", "0", false},
     {"1025: 12根22mm直径钢筋，As=4561.6mm^2", "1026: 配筋率=3.80%,一侧配筋率= 1.27%"}},
    // Worked by hand (GB 50010 Table 8.5.1, 偏心受拉构件一侧的受拉钢筋): 400 x 600, C50 (ft
    // 1.89, fc 23.1), bars of 335 (fy 300), N −500, My2 5: each face at least max(0.20 %, 45 ×
    // 1.89 / 300 = 0.2835 %) × 240000 = 680.4 mm². Ten bars of 16 mm, where the walk began
    // (the 0.2 % of one side), lay three on the face of 400: 603.2 mm², 0.251 %; ten of 18 mm
    // 763.4 mm², 0.318 %: Nu0 = 300 × 2544.7 = 763.4 kN, e0 = 5E6 / 500E3 = 10 mm, Mu with
    // every bar across b 132.83 kN·m, Nu = 1 / (1/763409 + 10/132.83E6) = 721.9 kN ≥ 500.
    {"212-tension-face-of-45ft-fy", {6, 10, "3.0", 6, 1, "-500", "0", "0", "5", "0", false},
     {"1025: 10根18mm直径钢筋，As=2544.7mm^2", "1026: 配筋率=1.06%,一侧配筋率= 0.32%"}},
    // Worked by hand (the digits of a comparison): Mx1/Mx2 = 225.1/250 = 0.9004 > 0.9 within
    // the slenderness limit 34 − 12 × 0.9004 = 23.20 (lc/ix 17.3), so the second order is
    // taken (6.2.3), the book shows 0.9004 against 0.9 (it printed 0.900>0.9); Cmx = 0.970,
    // ηns = 1 + 25 × 560 / (1300 × 270) = 1.0399, Cm ηns 1.009, Mx 252.204; with N ea 272.204
    // and My 70: ten bars of 16 mm Nux 1371.2, Nuy 2775.2, Nu0 4155.8, Nu 1177.9 kN ≥ 1000.
    {"212-end-moments-just-above-nine-tenths", {6, 10, "3.0", 2, 2, "1000", "250", "225.1", "50", "0", false},
     {"1025: 10根16mm直径钢筋，As=2010.6mm^2"}},
};

void golden_run(const Case& c) {
  GoldenCase g(c.name, typed(c.in), c.expect);
  expect_golden_run(run_program(calculate(typed(c.in))), "columns", g, kFiles);
}

ZOQ_GOLDEN_CASES(Biaxial, "columns", kCases, golden_run);

// From the menu item through the calculation to the view item of the brief report.
TEST(BiaxialDialog, FromTheMenuThroughCalculateToTheViewItem) {
  const ProgramRun run = run_program(Script()
                                         .menu(40051)
                                         .raw(typed(kCases[1].in))
                                         .button(dlg153::kCalculate)
                                         .raw("print title")
                                         .button(dlg153::kClose)
                                         .menu(40052)
                                         .raw("print window\nclose child"));
  EXPECT_NE(run.transcript.find("title: ZOQ-212矩形截面柱双向偏心压（拉）计算"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("window: 查看详细结果：双偏压(拉)柱设计.out"), std::string::npos) << run.transcript;
}

// The preview after a calculation draws the bars of the result where the design placed
// them, the places of its check, its one-side ratio and its spacing: twelve bars of 22 mm
// on 300 x 400, four on each face 40 mm in, at (300 − 80)/3 = 73.3 mm (drawn one unit a
// millimetre about the centre (500, 500)): x 390, 463.33, 536.67, 610 at y 340 and 660, and
// y 446.67 and 553.33 on the side faces. Before, the first arrangement's eight bars.
TEST(BiaxialDialog, ThePreviewDrawsTheBarsAsPlaced) {
  const ProgramRun run = run_in_process(
      Script().raw(calculate(typed({4, 6, "3.0", 2, 2, "800", "204", "0", "40", "0", false}))).raw("print draw 1003"));
  const std::string& t = run.transcript;
  ASSERT_NE(t.find("1025: 12根22mm直径钢筋"), std::string::npos) << t;
  std::vector<std::pair<double, double>> bars;
  for (std::size_t at = t.find("draw 1003"); (at = t.find("  circle ", at)) != std::string::npos; ++at) {
    double x = 0, y = 0, r = 0;
    int colour = 0;
    if (std::sscanf(t.c_str() + at, "  circle %lf %lf %lf colour %d", &x, &y, &r, &colour) == 4 && r == 12.0 && colour == 32) {
      bars.emplace_back(x, y);
    }
  }
  const std::vector<std::pair<double, double>> placed{{390, 340},    {390, 660},    {463.33, 340}, {463.33, 660},
                                                      {536.67, 340}, {536.67, 660}, {610, 340},    {610, 660},
                                                      {390, 446.67}, {610, 446.67}, {390, 553.33}, {610, 553.33}};
  ASSERT_EQ(bars.size(), placed.size()) << t.substr(t.find("draw 1003"));
  for (std::size_t i = 0; i < placed.size(); ++i) {
    EXPECT_NEAR(bars[i].first, placed[i].first, 0.01) << i;
    EXPECT_NEAR(bars[i].second, placed[i].second, 0.01) << i;
  }
}

// ------------------------------------------------------------------ dialog 153

const Input kPasses{6, 10, "3.0", 2, 2, "500", "100", "0", "50", "0", false};

const ReadBackCase kInputCases[] = {
    {"a blank N", Script().raw(typed(kPasses)).blank(dlg153::kN), {"message: 错误！: 轴力N不能空白，无轴力时输入 0 ！"}, false},
    {"a blank My1", Script().raw(typed(kPasses)).blank(dlg153::kMy1),
     {"message: 错误！: 弯矩My1不能空白，无此内力时输入 0 ！"}, false},
    {"lc 0", Script().raw(typed(kPasses)).set(dlg153::kLc, "0"), {"message: 错误！: 柱高度不能是 0 ！"}, false},
    {"200 x 1000", typed({1, 18, "3.0", 2, 2, "500", "100", "0", "50", "0", false}),
     {"message: 警告！: b=200mm,h>900mm的柱暂不能配筋！"}, false},
    {"300 x 1200 passes", typed({4, 20, "3.0", 2, 2, "500", "100", "0", "50", "0", false}), {}, true},
    // GB 50010 4.1.2: C25 takes bars of 400 MPa and above; the capacity tables hold it.
    {"C25 with 500 passes", typed({6, 10, "3.0", 1, 3, "500", "100", "0", "50", "0", false}), {}, true},
    {"C30 with 500 passes", typed({6, 10, "3.0", 2, 3, "500", "100", "0", "50", "0", false}), {}, true},
    {"Mx2 0 with My2 50 passes", typed({6, 10, "3.0", 2, 2, "500", "0", "0", "50", "0", false}), {}, true},
};

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run = run_in_process(calculate(c.fields));
  expect_read_back(run, c, kFiles.input);
}
ZOQ_READ_BACK_CASES(Biaxial, kInputCases, check_read_back);

// A first opening shows the defaults and no file; calculating at once is refused by
// the one box and the input-error book follows; so is a weak-axis moment of −50 alone.
// The refused press writes no input data file.
TEST(BiaxialInput, BothM2BelowOneHundredthEndTheReadBack) {
  for (const char* my2 : {"0", "-50"}) {
    SCOPED_TRACE(my2);
    const ProgramRun run = run_in_process(
        Script().menu(40051).print(dlg153::kLc).set(dlg153::kMy2, my2).button(dlg153::kCalculate).print(dlg::kResult));
    EXPECT_NE(run.transcript.find("1007: 10.00"), std::string::npos) << run.transcript;
    EXPECT_EQ(boxes(run.transcript), 1u) << run.transcript;
    EXPECT_NE(run.transcript.find("message: 错误！: Mx2 和 My2 不能同时为 0！"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(run.file(kFiles.input)));
    EXPECT_NE(run.transcript.find("1025: 输入数据有误，或超出软件能力！"), std::string::npos);
  }
}

// 250 x 950: every change of the section informs; the press reads back (its own box and
// count) and the shell refuses the section before any file is opened.
TEST(BiaxialInput, Section250By950IsRefused) {
  const ProgramRun run =
      run_in_process(calculate(typed({3, 17, "3.0", 2, 2, "500", "100", "0", "50", "0", false})));
  EXPECT_NE(run.transcript.find("message: 警告！: b=250mm ,h>900mm的柱暂不能配筋！"), std::string::npos);
  const std::size_t read = run.transcript.find("message: 警告！: B=250mm,H>900mm的柱暂不能配筋！");
  ASSERT_NE(read, std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("message: 警告！: b=250mm,h>900mm的柱暂不能配筋！", read), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(run.file(kFiles.report)));
  EXPECT_EQ(run.transcript.find("输入数据有误"), std::string::npos);
}

// A section that the bar-layout table lacks (b 1400, the last item of its list, or h 200,
// the first, under b 400) stops the design with its first result line alone, which says
// that the table lacks it ("不在配筋表中"): the second line is blank, in the dialog as
// typed and in the dialog opened again.
TEST(BiaxialInput, AStoppedDesignShowsTheSameLinesAfterReopening) {
  for (const Input& in : {Input{22, 6, "3.0", 2, 2, "1000", "100", "0", "50", "0", false},
                          Input{6, 1, "3.0", 2, 2, "1000", "100", "0", "50", "0", false}}) {
    SCOPED_TRACE(in.b);
    const ProgramRun run = run_in_process(Script()
                                              .raw(calculate(typed(in)))
                                              .raw("close dialog")
                                              .menu(40051)
                                              .button(dlg153::kCalculate)
                                              .print(dlg::kResult)
                                              .print(dlg::kResult2));
    const std::string& t = run.transcript;
    const std::size_t first = t.find("> print 1025");
    const std::size_t again = t.find("> print 1025", first + 1);
    ASSERT_NE(again, std::string::npos) << t;
    EXPECT_EQ(t.substr(first, t.find("> close dialog") - first), t.substr(again)) << t;
    EXPECT_NE(t.find("不在配筋表中", again), std::string::npos) << t;
    EXPECT_EQ(t.find("1026: 等待计算"), std::string::npos) << t;
  }
}

// A saved file fills the dialog; lc 0 with a force informs on opening.
TEST(BiaxialInput, FillsFromTheFile) {
  const std::string record1 = "    40,   300,   600,    35,   500, 1,   0.0000,   1.3000\n";
  const std::string record2 = "      500.00,      -20.00,      100.00,        0.00,       50.00\n";
  const ProgramRun run = run_with_files(
      Script().menu(40051).print(dlg153::kB).print(dlg153::kH).print(dlg153::kRatio).print(dlg153::kMx1).str(),
      {{kFiles.input, record1 + record2}});
  EXPECT_NE(run.transcript.find("message: 严重错误!: 柱高度 HE0 有误！"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("1033:  300"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("1034:  600"), std::string::npos);
  EXPECT_NE(run.transcript.find("1037: 1.30"), std::string::npos);
  EXPECT_NE(run.transcript.find("1019: -20.00"), std::string::npos);
}

// ------------------------------------------------------------------ the design

// A database that answers each index with the capacities the test gives (or "no
// data"), and remembers the diameters it was asked.
class FakeDatabase : public CapacityLookup {
 public:
  struct Answer {
    float mx0, my0, beta;
    int err = 0;
  };
  std::map<int, Answer> answers;
  Answer otherwise{1.0e4f, 1.0e4f, 1.2f, 0};
  mutable std::vector<int> diameters;

  void lookup(const CapacityQuery& q, CapacityAnswer& out) const override {
    diameters.push_back(q.d);
    auto it = answers.find(q.nid);
    const Answer& a = it == answers.end() ? otherwise : it->second;
    if (a.err > 0) {
      out.err = a.err;
      return;
    }
    out.mx0 = a.mx0;
    out.my0 = a.my0;
    out.rmi = a.beta;
  }
};

class BiaxialDesignTest : public CalculationFixture {
 protected:
  void SetUp() override {
    CalculationFixture::SetUp();
    ASSERT_TRUE(build_project_bank(bank_));
    kit().add_dialog_resource(dialog153());
    WDialogLoad(153);
  }
  // A design through the joint design's door (module 401: no header, files left open).
  int design(BiaxialColumn c, const FakeDatabase& db) {
    unit(8).open_write("D:\\ZOQPROJ\\report.OUT");
    unit(9).open_write("D:\\ZOQPROJ\\book.tex");
    int ierr = 0;
    bars_ = {};
    YEQPJ(bank_, db, 401, c, ierr, bars_);
    return ierr;
  }
  static std::string field(int id) {
    std::string s;
    WDialogGetString(id, s);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  static bool mentions(const std::vector<std::string>& lines, const std::string& piece) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(piece) != std::string::npos; });
  }
  RecordStore bank_;
  BiaxialBars bars_;
};

// 400 x 600, C30 (fc A = 3432 kN), steel 400.
BiaxialColumn column(float n, float mx2, float my2 = 0.0f) {
  return {400, 600, 30, 400, 0, 3.0f, 0.0f, n, 0.0f, mx2, 0.0f, my2};
}

// n = 1.1 is designed, n = 1.11 is refused with the error flag and the failure lines.
TEST_F(BiaxialDesignTest, AxialRatioUpTo1Point1) {
  const FakeDatabase strong;
  EXPECT_EQ(design(column(3775.2f, 100.0f), strong), 0);
  EXPECT_EQ(bars_.count, 10);
  EXPECT_EQ(design(column(3810.0f, 100.0f), strong), 1);
  EXPECT_TRUE(mentions(report(), " 此柱轴压比=  1.110 过大! 软件不能配筋,请修改截面。"));
  EXPECT_EQ(field(dlg::kResult), "错误信息 ! 柱截面太小，正截面承载力不足 !");
  EXPECT_EQ(field(dlg::kResult2), "该截面本软件能配的最大配筋率= 4.69 %");
  // The book ends neither here nor for the answer: the joint design goes on writing.
  EXPECT_FALSE(mentions(book(), "\\end{document}"));
}

// The minimum ratio: 250 x 250 (4 bars; the search starts where 8 bars of the table
// reach it) is raised to the first bars of the ladder that fit the cover at a_s 40 and keep
// 50 mm in the clear with enough area, the fewest first: 2.3 % (1437.5 mm²) from 16 mm
// (1.29 %) to four of 22 mm (1520.5); 2.6 % (1625 mm²) to four of 25 mm (1963.5, which the
// bars of 12 to 22 mm did not reach: the bars stayed at 1.63 % and "请增大钢筋直径" was
// advised); 3.2 % (2000 mm²), beyond four of 25 mm, to eight of 18 mm (three on a face of
// 250: 85 − 18 = 67 mm in the clear, 2035.8 mm²); 4.95 % (3093.8 mm²) is reached by no bars
// that fit within 5 % (eight of 22 mm 3041.1, of 25 mm 6.28 %): the bars the design took
// (four of 25 mm, where the search begins for that ratio) stay, and field 1025 says the
// least ratio they miss.
TEST_F(BiaxialDesignTest, MinimumRatioRaisedWithinTheRules) {
  const FakeDatabase strong;
  BiaxialColumn c{250, 250, 30, 400, 0, 3.0f, 2.3f, 300.0f, 0.0f, 20.0f, 0.0f, 10.0f};
  EXPECT_EQ(design(c, strong), 0);
  EXPECT_EQ(bars_.d, 22);
  EXPECT_EQ(field(dlg::kResult), " 4根22mm直径钢筋，As=1520.5mm^2");
  EXPECT_TRUE(mentions(report(), " 计算结果小于配筋率要求，按最小配筋率配筋，结果为:"));

  c.rho_min = 2.6f;
  EXPECT_EQ(design(c, strong), 0);
  EXPECT_EQ(field(dlg::kResult), " 4根25mm直径钢筋，As=1963.5mm^2");
  EXPECT_EQ(field(dlg::kResult2), "配筋率=3.14%,一侧配筋率= 1.57%");

  c.rho_min = 3.2f;
  EXPECT_EQ(design(c, strong), 0);
  EXPECT_EQ(field(dlg::kResult), " 8根18mm直径钢筋，As=2035.8mm^2");

  c.rho_min = 4.95f;
  EXPECT_EQ(design(c, strong), 0);
  EXPECT_EQ(bars_.d, 25);
  EXPECT_TRUE(mentions(report(), " 满足保护层厚度和钢筋净距的配筋均达不到最小配筋率,取原配筋"));
  EXPECT_TRUE(mentions(book(), "满足保护层厚度和钢筋净距的配筋均达不到最小配筋率,取原配筋\\\\[9pt]"));
  EXPECT_EQ(field(dlg::kResult), " 4根25mm直径钢筋,不满足最小配筋率 4.95%");
  EXPECT_EQ(field(dlg::kResult2), "配筋率=3.14%,不满足最小配筋率 4.95%");
  EXPECT_FALSE(mentions(report(), "请增大钢筋直径"));
}

// Sections narrower than 299 mm take 14 mm bars at least: 250 x 400 designed at the
// first index (12 mm) gives 6 bars of 14 mm.
TEST_F(BiaxialDesignTest, NarrowSectionsTake14Millimetres) {
  const FakeDatabase strong;
  BiaxialColumn c{250, 400, 30, 400, 0, 3.0f, 0.0f, 300.0f, 0.0f, 20.0f, 0.0f, 10.0f};
  EXPECT_EQ(design(c, strong), 0);
  EXPECT_EQ(bars_.count, 6);
  EXPECT_EQ(bars_.d, 14);
}

// Tension: the walk upward from the start index (3 for 400 x 600: one side's 3 bars
// reach 0.2 % at 16 mm) stops at the first arrangement whose fy As reaches Nt under a
// pure tension: 1000 kN needs 20 mm (10 × 314.16 × 360 = 1131 kN; 18 mm gives 916 kN).
TEST_F(BiaxialDesignTest, PureTensionTakesTheFirstArrangementStrongEnough) {
  const FakeDatabase db;
  BiaxialColumn c = column(-1000.0f, 0.0f, 0.0f);
  EXPECT_EQ(design(c, db), 0);
  EXPECT_EQ(bars_.d, 20);
  EXPECT_EQ(bars_.count, 10);
  // The walk takes nothing from the capacity tables: the section's own capacity.
  EXPECT_TRUE(db.diameters.empty());
  const auto brief = report();
  EXPECT_TRUE(mentions(brief, " 双向小偏心受拉,拉力=  1000.00kN; e0x,e0y=      0.0      0.0 mm"));
  EXPECT_TRUE(mentions(brief, " 摆法1,d=20,As=  3142. 轴拉抗力=    1130976. N"));
}

// Narrow sections (250 x 650) check in tension the bars they name, each face in tension at
// least max(0.20 %, 45 ft/fy) of b h (Table 8.5.1; C30, 400: 45 × 1.43 / 360 = 0.179 %),
// worked by hand: ten bars of 14 mm, the least diameter of a narrow column, lay two on the
// face of 250, 307.9 mm² < 0.2 % × 162500 = 325 mm² (0.19 %), and are passed over; ten of
// 16 mm, 402.1 mm² on that face, carry 10 × 201.06 × 360 = 723825 N.
TEST_F(BiaxialDesignTest, TensionChecksTheBarsItNames) {
  const FakeDatabase db;
  BiaxialColumn c{250, 650, 30, 400, 0, 3.0f, 0.0f, -300.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  EXPECT_EQ(design(c, db), 0);
  EXPECT_EQ(bars_.d, 16);
  const auto brief = report();
  EXPECT_TRUE(mentions(brief, " 一侧受拉钢筋最小配筋率ρmin=max(0.20%,45ft/fy)=max(0.20%,45×1.43/360)=0.200%, 每侧纵筋不小于   325.0mm^2"));
  EXPECT_FALSE(mentions(brief, "d=14"));
  EXPECT_TRUE(mentions(brief, " 摆法1,d=16,As=  2011. 轴拉抗力=     723825. N")) << testing::PrintToString(brief);
  EXPECT_EQ(field(dlg::kResult2), "配筋率=1.24%,一侧配筋率= 0.25%");
}

// Tension just above what the top arrangement (14 bars of 32 mm: 11259.5 mm², 4053 kN)
// resists: the failure lines in kN. A seismic design sets γRE N against it (0.85 × 4800 =
// 4080 kN, worked by hand) and shows the forces as they act, γRE N / 0.85; 4700 kN, whose
// γRE N of 3995 kN the top arrangement carries, is designed.
TEST_F(BiaxialDesignTest, TensionBeyondTheTopArrangement) {
  const FakeDatabase db;
  BiaxialColumn c = column(-4100.0f, 0.0f, 0.0f);
  EXPECT_EQ(design(c, db), 1);
  EXPECT_TRUE(mentions(report(), " 柱最大配筋(d=32mm摆法2)仍不满足受拉承载力要求! N,Mx,My=    4100.00       0.00       0.00"));
  EXPECT_TRUE(mentions(report(), " ERROR !!! 柱截面太小，正截面承载力不足 ! 配筋率= 4.69 %"));
  EXPECT_EQ(field(dlg::kResult2), "该截面本软件能配的最大配筋率= 4.69 %");

  c = column(-4800.0f, 0.0f, 0.0f);
  c.seismic = 1;
  EXPECT_EQ(design(c, db), 1);
  EXPECT_TRUE(mentions(report(), "仍不满足受拉承载力要求! N,Mx,My=    4800.00       0.00       0.00"));

  c = column(-4700.0f, 0.0f, 0.0f);
  c.seismic = 1;
  EXPECT_EQ(design(c, db), 0);
  EXPECT_EQ(bars_.count, 14);
  EXPECT_EQ(bars_.d, 32);
}

// A lookup without data ends the design under compression with the data-missing result,
// never as a section too small; the error flag is raised. The tension walk asks the
// tables nothing and designs.
TEST_F(BiaxialDesignTest, MissingDataIsNotASectionTooSmall) {
  FakeDatabase db;
  db.answers[8] = {0.0f, 0.0f, 0.0f, kBiaxialNoData};
  EXPECT_EQ(design(column(1000.0f, 100.0f, 50.0f), db), 1);
  EXPECT_EQ(field(dlg::kResult), "错误信息 ! 双偏压数据库暂无数据 !");
  EXPECT_EQ(field(dlg::kResult2), "");
  const auto brief = report();
  EXPECT_FALSE(mentions(brief, "柱截面太小"));
  EXPECT_TRUE(mentions(book(), "截面 KSSCH=    400060 钢筋类别 3 摆法1 序号  8 双偏压数据库暂无数据!"));
  EXPECT_EQ(design(column(-2000.0f, 100.0f, 50.0f), db), 0);
  EXPECT_FALSE(mentions(book(), "双偏压数据库暂无数据"));
}

// A lookup that the database refuses (a section that the tables of the steel class do
// not hold) ends the design under compression with that reason, never as a section too
// small; the error flag is raised. The tension walk asks the tables nothing and designs.
TEST_F(BiaxialDesignTest, ARefusedLookupSaysWhy) {
  FakeDatabase db;
  db.answers[8] = {0.0f, 0.0f, 0.0f, kBiaxialRefused};
  EXPECT_EQ(design(column(1000.0f, 100.0f, 50.0f), db), 1);
  EXPECT_EQ(field(dlg::kResult), "错误信息 ! 双偏压数据库没有此截面配400级钢筋的数据 !");
  EXPECT_EQ(field(dlg::kResult2), "");
  EXPECT_FALSE(mentions(report(), "柱截面太小"));
  EXPECT_TRUE(mentions(book(), "截面 KSSCH=    400060 错误信息 ! 双偏压数据库没有此截面配400级钢筋的数据 !\\\\[9pt]"));
  EXPECT_EQ(design(column(-2000.0f, 100.0f, 50.0f), db), 0);
  EXPECT_FALSE(mentions(book(), "双偏压数据库没有此截面"));
}

// N ea enters the design moments where the caller asks (module 212), about the axis that
// bends (Mx 100 kN·m, no second order at lc/ix 17.3: 100 + 1000 × 0.020 = 120); under
// tension none.
TEST_F(BiaxialDesignTest, AccidentalEccentricityWhereAsked) {
  const FakeDatabase strong;
  BiaxialColumn c = column(1000.0f, 100.0f);
  design(c, strong);
  EXPECT_FALSE(mentions(report(), "eax,eay"));
  c.accidental = true;
  design(c, strong);
  EXPECT_TRUE(mentions(report(), " eax,eay=  20.0   0.0 mm, 计入附加偏心距后Mx,My=   120.000     0.000kN·m"));
  c = column(-1000.0f, 100.0f, 50.0f);
  c.accidental = true;
  design(c, strong);
  EXPECT_FALSE(mentions(report(), "eax,eay"));
}

// ------------------------------------------------------------------ the arrangement named

// Every section of the bar-layout table and every arrangement the search can give it (from
// the start index of the minimum ratios up, within 5 % of b h): the tables answer too weak
// below index i and strong from it, so that the search stops at i; a light load (N 0.1 fc
// A at 0.1 h and 0.05 b) that the arrangement carries. The result names the bars that the check by 6.2.21 found to carry,
// those of the stored arrangement the search gave: on 850 x 850 the twenty-four bars of 40
// mm of the second arrangement, where the layout table's count is 20.
TEST_F(BiaxialDesignTest, TheResultNamesTheArrangementThatWasChecked) {
  const auto least_bar = [](int b) { return b < 299 ? 14 : 12; };
  const int designs = for_each_stored_arrangement(bank_, least_bar, [&](int key, int b, int h, int i,
                                                                       const std::vector<RectangleBars>& ladder) {
    SCOPED_TRACE(key);
    const float n = 0.1f * 14.3f * float(b) * float(h) / 1000.0f;
    FakeDatabase db;
    for (int j = 1; j < i; ++j) db.answers[j] = {0.001f, 0.001f, 1.2f};
    BiaxialColumn c{b, h, 30, 400, 0, 3.0f, 0.0f, n, 0.0f, n * 0.1f * float(h) / 1000.0f, 0.0f,
                    n * 0.05f * float(b) / 1000.0f};
    ASSERT_EQ(design(c, db), 0) << i;
    const NamedBars result = named(field(dlg::kResult));
    EXPECT_EQ(result, last_carrying(report())) << i << " " << field(dlg::kResult);
    EXPECT_EQ(bars_.count, result.count);
    EXPECT_EQ(bars_.d, result.d);
    // The bars of 26 mm and more do not fit the cover of a_s 40 (GB 50010 8.2.1-1): the
    // walk begins at more bars of 25 mm in their place (the entry of the ladder of the
    // cover), which carry the light load.
    const CoverLadder cover = cover_ladder(ladder, KFDMXNR(bank_, key), b, h, 40);
    const RectangleBars& asked = cover.bars[cover.stored[static_cast<std::size_t>(i - 1)]];
    EXPECT_EQ(result, (NamedBars{bar_count(asked), asked.d})) << i;
  });
  EXPECT_GT(designs, 1000);
}

// ------------------------------------------------------------------ tension by 6.2.25

// Tension designs (and designs without an axial force) over sections, ratios and
// eccentricities: by GB 50010 6.2.25-1 with Mu of the section with every bar in the plane
// of the moment, worked here on a second road (tests/columns/rectangle_reference.h), the
// bars named carry Nt (without N: M ≤ Mu) and the next lighter stored arrangement does not,
// unless it lies below the start index of the minimum ratios. The forces act; a seismic
// design sets 0.85 of them against the section.
struct TensionRow {
  const char* name;
  int b, h, grade, steel;
  float n, mx, my;  // kN (tension negative), kN·m
  bool seismic = false;
};

const TensionRow kTensionRows[] = {
    // 24φ25 took 2150.3 kN of the tables' Mx0 = My0 = 2801; the section's own Mu 2547.0
    // gives 2032.6 kN; 24φ28 carries.
    {"1100 x 1100, 500, the tables above the section", 1100, 1100, 35, 500, -2146.2f, 1514.4f, 583.0f},
    {"400 x 600, pure tension", 400, 600, 30, 400, -1000.0f, 0.0f, 0.0f},
    {"400 x 600, small eccentricity", 400, 600, 30, 400, -1500.0f, 40.0f, 20.0f},
    {"400 x 600, large eccentricity about x", 400, 600, 30, 400, -300.0f, 200.0f, 0.0f},
    {"400 x 600, large eccentricity about y", 400, 600, 30, 400, -300.0f, 0.0f, 120.0f},
    {"400 x 600, seismic", 400, 600, 30, 400, -600.0f, 150.0f, 80.0f, true},
    {"300 x 500, skew", 300, 500, 25, 335, -400.0f, 60.0f, 40.0f},
    {"250 x 500, narrow", 250, 500, 30, 400, -350.0f, 30.0f, 10.0f},
    {"700 x 1200, 500", 700, 1200, 40, 500, -3000.0f, 1200.0f, 300.0f},
    {"850 x 850, the second arrangement", 850, 850, 30, 400, -6000.0f, 600.0f, 300.0f},
    {"600 x 600, without axial force", 600, 600, 30, 400, 0.0f, 400.0f, 200.0f},
    {"500 x 800, without axial force about y", 500, 800, 35, 500, 0.0f, 0.0f, 350.0f},
};

TEST_F(BiaxialDesignTest, TensionDesignsCarryBy6225AndTheNextLighterDoesNot) {
  // Tables that hold nothing: without a force the walk begins at the start index.
  FakeDatabase weak;
  weak.otherwise = {0.001f, 0.001f, 1.2f, 0};
  for (const TensionRow& r : kTensionRows) {
    SCOPED_TRACE(r.name);
    BiaxialColumn c{r.b, r.h, r.grade, r.steel, r.seismic ? 1 : 0, 3.0f, 0.0f, r.n, 0.0f, r.mx, 0.0f, r.my};
    ASSERT_EQ(design(c, weak), 0) << field(dlg::kResult);
    const NamedBars result = named(field(dlg::kResult));
    const int key = column_key(r.b, r.h);
    // The walk's ladder: the stored arrangements whose bars fit the cover of a_s 40 (GB 50010
    // 8.2.1-1), more bars of 25 mm, then the thicker ones.
    const std::vector<RectangleBars> stored = stored_arrangements(bank_, key, r.b, r.h, r.b < 299 ? 14 : 12);
    const CoverLadder cover = cover_ladder(stored, KFDMXNR(bank_, key), r.b, r.h, 40);
    const std::vector<RectangleBars>& ladder = cover.bars;
    const auto taken = std::find_if(ladder.begin(), ladder.end(), [&](const RectangleBars& l) {
      return bar_count(l) == result.count && l.d == result.d;
    });
    ASSERT_NE(taken, ladder.end()) << field(dlg::kResult);
    const float fy = r.steel == 500 ? 435.0f : r.steel == 400 ? 360.0f : 300.0f;
    const RectangleSection s = rectangle_section(r.b, r.h, 40, r.grade, r.steel, fy);
    const double gamma = r.seismic ? 0.85 : 1.0;
    const double nt = -gamma * 1000.0 * r.n, mx = gamma * 1.0e6 * r.mx, my = gamma * 1.0e6 * r.my;
    // The ratio of the force that the bars carry: Nt / Nu, or M / Mu without a force.
    const auto demand = [&](const RectangleBars& bars) {
      const auto placed = reference_bars(s, bars.nh, bars.nv, bars.dc, bars.d);
      const double mu = reference_bending(s, placed, mx, my);
      if (nt <= 0.0) return std::hypot(mx, my) / mu;
      const double nu0 = fy * bar_count(bars) * 3.1416 * bars.d * bars.d / 4;
      const double e0 = std::hypot(mx, my) / nt;
      return nt * (1 / nu0 + e0 / mu);
    };
    EXPECT_LE(demand(*taken), 1.002) << bars_name(*taken);
    float rho = 0.0f;
    const int start = std::max(BCHECKPR(KFDMXNR(bank_, key), float(r.b), float(r.h), rho, KFDND1(bank_, key)),
                               CEKPSIDE(float(r.b), float(r.h)));
    const std::size_t first = start >= 1 && static_cast<std::size_t>(start) <= stored.size()
                                  ? cover.stored[static_cast<std::size_t>(start - 1)]
                                  : 0;
    auto lighter = taken;
    while (lighter != ladder.begin() && *(lighter - 1) == *taken) --lighter;
    if (lighter == ladder.begin() || static_cast<std::size_t>(lighter - ladder.begin()) <= first) continue;
    --lighter;
    EXPECT_GT(demand(*lighter), 0.998) << bars_name(*lighter);
  }
}

}  // namespace
}  // namespace zoq::test::biaxial_test
