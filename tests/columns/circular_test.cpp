// Modules 214 and 221 from the menu item to their files, as a user goes: dialog 154,
// the calculate button, the two result lines, the brief report, the book and the input
// data file, each compared with its golden file; the segment angle and the relative
// force of the α search on their own; the checks of the read-back, and the variant of
// module 215 by direct calls.
#include "columns/circular.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "columns/circular_dialog.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::test::circular_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The values typed into dialog 154. List positions: concrete C25 1, C30 2 ... C50 6;
// steel 335 1, 400 2, 500 3; ratio 0.00 1, 0.50 2 ... 1.30 18.
struct Input {
  int d, a, lc;
  int concrete, steel, ratio;
  bool seismic;
  const char *n, *m2, *m1;
};

std::string typed(const Input& in) {
  return Script()
      .set(dlg154::kD, in.d)
      .set(dlg154::kA, in.a)
      .set(dlg154::kLc, in.lc)
      .pick(dlg154::kConcrete, in.concrete)
      .pick(dlg154::kSteel, in.steel)
      .pick(dlg154::kRatio, in.ratio)
      .check(dlg154::kSeismic, in.seismic)
      .set(dlg154::kN, in.n)
      .set(dlg154::kM2, in.m2)
      .set(dlg154::kM1, in.m1);
}

struct Case {
  const char* name;  // also the folder of the golden files
  int module;
  Input in;
  std::vector<const char*> expect;  // worked values the transcript must show
};

int menu_of(int module) { return module == 214 ? 40053 : 40295; }

ModuleFiles files_of(int module) {
  if (module == 214) return {"圆形短中长柱设计.OUT", "zoq0214.tex", "zoq-0214.TXT"};
  return {"圆截面细长柱配筋.OUT", "zoq0221.tex", "zoq-0221.TXT"};
}

const Case kCases[] = {
    {"214-worked", 214, {500, 40, 4000, 2, 2, 1, false, "1500", "250", "100"},
     {" =1+ 460./[1300×( 166.67+ 20.00)]× 0.936×( 4000./ 500)^2=1.11355", " α=0.4748, s=  0.485, n=0.534",
      " 折减后纵筋面积As=0.86×      3780.2/  0.840=      3870.2mm^2", " 圆柱中纵向钢筋不宜少于8根(GB50010-2010第9.3.1条), 取8根",
      "1025:  8根25mm直径钢筋,As=3927.2mm^2,ρ=2.00%", "1026: 配筋率ρ=2.00 %"}},
    // The model column asks for 8 bars of 20 mm (the circle of 500 takes seven, GB 50010
    // 9.3.1 eight); E.0.4 with M1 = M2 (Cm 1.0), worked by
    // hand: ζc = 0.5 × 14.3 × 196350 / 1.5E6 = 0.936, ηns = 1 + 16² × 0.936 × 460 /
    // (1300 × (96.15 + 20)) = 1.730, N ei = 1.730 × 144.22 + 1500 × 0.020 = 279.50 kN·m;
    // 7 of 22 take 262.08 (α 0.4831), 7 of 25 296.53 (α 0.4771).
    {"221-worked", 221, {500, 40, 8000, 2, 2, 1, false, "1500", "120", "80"},
     {" 曲率RDR1=1/r=  0.00001109", " 轴力=   1500000.0 (N) (n= 0.53) 二阶M2=       99615793.8N·mm",
      " 一阶+二阶M1+M2=      243837844.8N·mm", " 验算取矢量弯矩为M2, M1=M2, Cm=1.0, ζc=0.936, ηns= 1.730",
      "  8根20mm As=  2513.6 α=0.4844 Mu=    255.59kN·m 不满足", "  8根25mm As=  3927.2 α=0.4739 Mu=    318.50kN·m 满足",
      "1025:  8根25mm直径钢筋,As=3927.2mm^2,ρ=2.00%", "1026: 配筋率ρ=2.00 %"}},
    {"214-e0-ea", 214, {400, 40, 3000, 1, 2, 1, false, "1000", "50", "0"},
     {" AN=       1000000. N,M=      50000000.N·mm", "1025:  8根12mm直径钢筋,As=904.8mm^2,ρ=0.72%"}},
    {"214-tension-small", 214, {400, 40, 3000, 1, 2, 1, false, "-300", "30", "0"},
     {" e0=M/N=    100.0 mm, 判断大小偏拉", " eO ≤ R 小偏拉，计算出的As="}},
    {"214-tension-large", 214, {400, 40, 3000, 1, 2, 1, false, "-300", "90", "0"},
     {" e0=M/N=    300.0 mm, 判断大小偏拉", " e0 ＞ R 大偏拉，计算出的As="}},
    // Seismic designs solve γRE N with γRE M; the second-order factor is that of the
    // actual forces. Worked by hand (python, 6.2.4 and E.0.4 from the clauses): at n 0.142,
    // γRE 0.75, ηns = 1 + 460 × 8² / (1300 × (200 + 20)) = 1.103 (Cm ηns 0.871, taken as
    // 1.0); γRE N = 300 kN, N ei = 60 + 300 × 0.020 = 66.00 kN·m; 8 of 14 (the least ratio)
    // take 134.28 (α 0.3075).
    {"214-seismic-low", 214, {500, 40, 4000, 2, 2, 1, true, "400", "80", "24"},
     {" 抗震设计, 0≤n＜0.15, γRE=0.75", " Mx2=      60.00, Mx1=      18.00kN·m",
      " 抗震计算将轴力N和弯矩M同乘以γRE=0.75, γRE×N=   300.00kN用于计算",
      " =1+ 460./[1300×( 200.00+ 20.00)]× 1.000×( 4000./ 500)^2=1.10294",
      "  8根14mm As=  1231.2 α=0.3075 Mu=    134.28kN·m 满足"}},
    // At n 0.382, γRE 0.80: ζc 0.936, ηns 1.114 (Cm ηns 0.913, taken as 1.0); γRE N = 1200
    // kN, N ei = 200 + 1200 × 0.020 = 224.00 kN·m; 8 of 20 take 257.01 (α 0.4481).
    // Worked by hand (GB 50010 11.4.16 and Table 11.4.16): D 600,
    // C35 (fc 16.7), n = 5666000 / (16.7 × 3.1416 × 300²) = 1.2000 > 1.05: the design
    // stops (it gave nine bars of 18 mm).
    {"214-seismic-axial-ratio-above-the-ceiling", 214, {600, 40, 4000, 3, 2, 1, true, "5666", "200", "100"},
     {" 轴压比n=1.200>1.05,大于规范11.4.16条调整后轴压比限值的上限,不满足,不能设计!应加大截面或提高混凝土等级",
      "1025: 轴压比n=1.200大于规范11.4.16条的上限1.05,不满足,不能设计！"}},
    {"214-seismic-high", 214, {500, 40, 4000, 2, 2, 1, true, "1500", "250", "100"},
     {" 抗震设计, n≥0.15, γRE=0.80", " Mx2=     200.00, Mx1=      80.00kN·m",
      " =1+ 460./[1300×( 166.67+ 20.00)]× 0.936×( 4000./ 500)^2=1.11355",
      "  8根20mm As=  2513.6 α=0.4481 Mu=    257.01kN·m 满足", "1025:  8根20mm直径钢筋,As=2513.6mm^2,ρ=1.28%"}},
    // Under tension γRE 0.85 on both: e0 = 76.5 / 255 = 300 mm, As = 0.86 × 255000 ×
    // (1.42 × 300 + 200) / (360 × 160) = 2383.4 mm², worked by hand.
    {"214-seismic-tension", 214, {400, 40, 3000, 1, 2, 1, true, "-300", "90", "0"},
     {" 抗震设计, n＜0.0, γRE=0.85", " e0=M/N=    300.0 mm, 判断大小偏拉", " e0 ＞ R 大偏拉，计算出的As=   2383.4"}},
    // Tension checked by 6.2.25 with Mu of E.0.4 at N = 0, worked by hand (python, from the
    // clauses): D 400, a 60, C25, bars of 400, N −500, M2 100, e0 200 mm; the estimate 0.86 ×
    // 500000 × (1.42 × 200 + 200) / (360 × 160) = 3613.2 mm² gives 6φ28 (3694.8 mm²): Nu0 =
    // 1330.1 kN, Mu 152.4 kN·m, Nu 484.5 kN, 0.969 of N; 6φ32 (4825.8 mm²) Nu0 1737.3, Mu
    // 191.2, Nu 616.7 kN carries.
    {"214-tension-checked", 214, {400, 60, 3000, 1, 2, 1, false, "-500", "100", "0"}, {}},
    // Worked by hand (GB 50010 Table 8.5.1, 6.2.25): D 1000, C30, bars of 400, N −100, M2 10,
    // e0 100 mm: the estimate 0.86 × 1E5 × (142 + 500) / (360 × 460) = 333.4 mm² gives 15 of
    // 12 (IFDNBAR 15), seven of them on a half of the circle, 791.7 mm², 0.101 % of 785398;
    // the side in tension asks max(0.20 %, 45 × 1.43 / 360 = 0.179 %) = 1570.8 mm², 224.4 a
    // bar of seven: 15 of 18 (3817.5 mm²); Nu0 = 1374.3 kN, Mu (E.0.4 at N 0, α 0.2271) =
    // 586.14 kN·m, Nu = 1 / (1/1374.3 + 0.1/586.14) = 1113.3 kN ≥ 100.
    {"214-tension-least-half", 214, {1000, 40, 3000, 2, 2, 1, false, "-100", "10", "0"},
     {" 受拉构件一侧受拉钢筋(圆周上一半的钢筋,  7根)最小配筋率按GB50010-2010表8.5.1取max(0.20%,45ft/fy=45×1.43/360=0.179%)=0.200%, 即   1570.8mm^2",
      " 15根18mm As=  3817.5 Nu0=   1374.3kN Mu=   586.14kN·m Nu=   1113.3kN 满足", "1025: 15根18mm直径钢筋,As=3817.5mm^2,ρ=0.49%"}},
    {"214-slender", 214, {400, 40, 10000, 1, 2, 1, false, "1000", "20", "20"},
     {"1026: 配筋率ρ=", "柱细长比= 25.0 建议用模型柱法再计算。"}},
    // A slender column at small moments checked as an axial member too (GB 50010 6.2.15),
    // worked by hand: D 400, a 40, C30, bars of 400, Lc 8 m: l0/d 20, φ 0.675. Eight bars of
    // 12 mm carry N e_i by E.0.4 (49.18 ≥ 41.21 kN·m) but 0.9 × 0.675 × (14.3 × 125664 + 360 ×
    // 904.8) = 1289.6 kN as an axial member (they were given); eight of 22 mm 1756.7; eight
    // of 25 mm, 3.13 %, with A − A's 0.9 × 0.675 × [14.3 × (125664 − 3927.2) + 360 × 3927.2]
    // = 1916.4 ≥ 1797.
    {"214-slender-axial-member", 214, {400, 40, 8000, 2, 2, 1, false, "1797", "1.44", "1.44"},
     {" 轴心受压0.9φ(fcAc+f\"yA\"s)=0.9×0.675×(14.3× 125663.7+360×   904.8)=   1289.6kN＜N=   1797.0kN 不满足第6.2.15条",
      " 所配纵筋不满足第6.2.15条，增配为 8根25mm直径钢筋", "1025:  8根25mm直径钢筋,As=3927.2mm^2,ρ=3.13%"}},
    // Worked by hand: D 600, C40, bars of 400, Lc 18 m: l0/d 30, φ 0.427. As an axial member
    // N 5400.4 kN needs (5400400 / (0.9 × 0.4267) − 19.1 × 282743) / (360 − 19.1) = 25412 mm²,
    // 9.0 % (it gave nine bars of 20 mm, which carry 2464.7 kN): the section is too small.
    {"221-axial-member-too-small", 221, {600, 40, 18000, 4, 2, 1, false, "5400.4", "6.48", "6.48"},
     {"1025: 配筋率达5%仍不满足第6.2.15条，请加大截面再算"}},
    // E.0.4: ηns 2.086 (ζc 0.624), N ei = 2.086 × 72.11 + 2250 × 0.020 = 195.42 kN·m; the
    // model column's 8 of 18 take 192.21, 8 of 20 214.21.
    {"221-high-n", 221, {500, 40, 8000, 2, 2, 1, false, "2250", "60", "40"},
     {" 轴力=   2250000.0 (N) (n= 0.80) 二阶M2=       99615793.8N·mm", "1025:  8根20mm直径钢筋,As=2513.6mm^2,ρ=1.28%"}},
    // The model column at a low axial ratio (n 0.053): its search finds no α; from the
    // least bars, E.0.4 worked by hand: ζc 1.0, ηns = 1 + 16² × 460 / (1300 × (400 + 20))
    // = 1.216, N ei = 150 × (1.216 × 400 + 20) = 75.94 kN·m; 8 of 14 (the least ratio) take
    // 113.15 (α 0.2767).
    {"221-low-n", 221, {500, 40, 8000, 2, 2, 1, false, "150", "60", "0"},
     {" 迭代后n= 0.053,抗力n= 0.083,不能求得α，由最小配筋起按附录E.0.4配筋",
      " 按附录E.0.4验算: ei=CmηnsM2/N+ea=1.216×     60.00×10^3/    150.00+ 20.0=   506.3mm, N×ei=     75.94kN·m",
      "  8根14mm As=  1231.2 α=0.2767 Mu=    113.15kN·m 满足", "1025:  8根14mm直径钢筋,As=1231.2mm^2,ρ=0.63%"}},
    // The model column beyond 5 %, worked by hand: 1/r = 0.0048 / 360, f = 12.0 mm, M =
    // 260 + 1400 × 0.012 = 276.8 kN·m; As = 0.86 × 5809.5 / 0.8 = 6245.3 mm², 1040.9 a bar:
    // 6 of 40, 7536.6 mm², 6.00 %. E.0.4 (python, from the clause) from the least bars:
    // ζc 1.0, ηns 1.076, N ei = 307.69 kN·m; 6 of 12 take 141.12, the last within 5 %, 6 of
    // 36 (4.86 %), 293.72 (α 0.4548): refused. (6 of 40 would take 334.96.) Bars above 26
    // mm do not fit a 40 (GB 50010 8.2.1-1: 40 − 16 = 24 < 32): the estimate takes 14 of 25
    // (5.47 %); from the least bars the last within 5 % is 12 of 25 (4.69 %), 287.50 < 307.69:
    // refused as before.
    {"221-above-5pct", 221, {400, 40, 3000, 6, 1, 1, false, "1400", "260", "0"},
     {" 纵筋直径32mm时保护层厚度a-d/2＜d(GB50010-2010第8.2.1条, a= 40mm), 改用直径不大于25mm的钢筋",
      " 估算配筋14根25mm As=  6872.6 ρ= 5.47%＞5%，由最小配筋起按附录E.0.4配筋",
      " 12根25mm As=  5890.8 α=0.4554 Mu=    287.50kN·m 不满足", "1025: 配筋率达5%仍不满足附录E.0.4，请加大截面再算"}},
    // A seismic model column (γRE 0.80 at n 0.314): the static problem takes γRE N =
    // 2670.40 kN with γRE Mx, γRE My. Worked by hand (python, E.0.4 and 6.2.4 from the
    // clauses, α by bisection): ζc 1.0, ηns = 1 + (7000/900)² × 860 / (1300 × (794.46E3 /
    // 2670.40 + 30)) = 1.122, γRE N ei = 971.65 kN·m; 13 of 12 take 954.45 (α 0.3731),
    // 13 of 14 1017.10 (α 0.3746). With N kept whole, as before, 13 of 12 took 1048.57
    // against 1013.23 and stood. The least ratio of Table 8.5.1 (0.50 % with bars of 500:
    // 3180.9 mm², 244.7 a bar) gives 13 of 18 first, 3308.5 mm², which take 1170.50 (α
    // 0.3777).
    {"221-seismic", 221, {900, 40, 7000, 3, 3, 1, true, "3338", "836.2", "535.7"},
     {" 抗震计算将轴力N和弯矩M同乘以γRE=0.80, γRE×N=  2670.40kN用于计算",
      " 按附录E.0.4验算: ei=CmηnsM2/N+ea=1.122×    794.46×10^3/   2670.40+ 30.0=   363.9mm, N×ei=    971.65kN·m",
      " 13根18mm As=  3308.5 α=0.3777 Mu=   1170.50kN·m 满足", "1025: 13根18mm直径钢筋,As=3308.5mm^2,ρ=0.52%"}},
    // The same column with a 50 and Lc 7.5 m, which need 1766 mm² by E.0.4 at γRE N (the
    // figure of the fault report). Worked by hand (python, 6.2.4 and E.0.4 from the clauses,
    // α by bisection): ηns = 1 + (7500/900)² × 850 / (1300 × (297.51 + 30)) = 1.139, γRE N
    // ei = 1.139 × 794.46 + 2670.40 × 0.030 = 984.72 kN·m; 13 of 12 take 950.54 (α
    // 0.3731), 13 of 14 1011.77 (α 0.3746). With N kept whole, as before: ηns 1.169, N ei
    // 1029.20, and 13 of 12 took 1044.62 and stood. Table 8.5.1 gives 13 of 18 first, which
    // take 1161.67 (α 0.3777).
    {"221-seismic-short-of-e04", 221, {900, 50, 7500, 3, 3, 1, true, "3338", "836.2", "535.7"},
     {" 按附录E.0.4验算: ei=CmηnsM2/N+ea=1.139×    794.46×10^3/   2670.40+ 30.0=   368.8mm, N×ei=    984.72kN·m",
      " 13根18mm As=  3308.5 α=0.3777 Mu=   1161.67kN·m 满足", "1025: 13根18mm直径钢筋,As=3308.5mm^2,ρ=0.52%"}},
    // s = 3.064 of the method; E.0.4 worked by hand (python, from the clause): N ei = 400 +
    // 2000 × 0.020 = 440.00 kN·m; the least bars of Table 8.5.1 (0.55 %), 6 of 14, cannot hold
    // N (α1 fc A + fy As = 1827.8 kN), the last within 5 %, 6 of 36, takes 202.98 (α 0.5737):
    // refused as too small. Of the bars that fit a 40 (25 mm at most, GB 50010 8.2.1-1) the
    // last within 5 % is 12 of 25, 194.42 (α 0.5777).
    {"214-too-small", 214, {400, 40, 3000, 1, 2, 1, false, "2000", "400", "0"},
     {" s=  3.064,α=0.5064 s＞1.0，由最小配筋起按附录E.0.4配筋", "  8根12mm As=   904.8 N>α1fcA+fyAs 不满足",
      " 12根25mm As=  5890.8 α=0.5777 Mu=    194.42kN·m 不满足", "1025: 配筋率达5%仍不满足附录E.0.4，请加大截面再算"}},
    {"214-target-ratio", 214, {500, 40, 4000, 2, 2, 18, false, "1500", "100", "0"},
     {" 计算配筋小于目标最小配筋率，采用以下最小配筋"}},
    // The method asks 6 of 40 (6.00 %); E.0.4 worked by hand (python, from the clause), no
    // second order (lc/i 30 ≤ 34): N ei = 250 + 1500 × 0.020 = 280.00 kN·m; of eight bars
    // those of 28 mm (8 of 32 pass 5 %) fall short, 10 of 28 (4.90 %) take 294.17 (α 0.4635).
    // Bars above 26 mm do not fit a 40 (GB 50010 8.2.1-1): 12 of 25 mm (4.69 %; on the circle
    // of 320 mm 2 × 160 × sin 15° = 82.8 mm apart, 57.8 in the clear) take 286.51 ≥ 280.00.
    {"214-above-5pct", 214, {400, 40, 3000, 6, 1, 1, false, "1500", "250", "0"},
     {" 估算配筋14根25mm As=  6872.6 ρ= 5.47%＞5%，由最小配筋起按附录E.0.4配筋",
      " 12根25mm As=  5890.8 α=0.4645 Mu=    286.51kN·m 满足", "1025: 12根25mm直径钢筋,As=5890.8mm^2,ρ=4.69%"}},
    // The case that the method refused at its estimate (0.86/0.6 of its area: 6 of 32, 6.83
    // %). E.0.4 worked by hand (python, from the clauses 6.2.3-6.2.5 and E.0.4): ζc 0.584,
    // ηns 1.219 with Cm 0.7 (Cm ηns 0.853, taken as 1.0), N ei = 47.8 + 1398 × 0.020 =
    // 75.76 kN·m; 8 of 12 take 50.21, 8 of 18 75.02, 8 of 20 (3.56 %) 85.07 (α 0.5598).
    // Eight bars on rs = 90 stand 2 × 90 × sin 22.5° = 68.9 mm apart, 48.9 in the clear for
    // 20 mm, below the 50 mm of GB 50010 9.3.1-1 (18 mm: 50.9); seven stand 78.1 mm apart,
    // and 7 of 20 (2199.4 mm², 58.1 mm clear) take 78.48 (α 0.5686) ≥ 75.76.
    {"214-from-the-least-bars", 214, {300, 60, 3147, 6, 2, 1, false, "1398", "47.8", "0"},
     {" 估算配筋 8根28mm As=  4926.4 ρ= 6.97%＞5%，由最小配筋起按附录E.0.4配筋",
      "  8根12mm As=   904.8 α=0.6224 Mu=     50.21kN·m 不满足", "  7根20mm As=  2199.4 α=0.5686 Mu=     78.48kN·m 满足",
      " 8根20mm钢筋在rs=  90.0mm的圆周上净距48.9mm＜50mm, 取 7根(GB50010-2010第9.3.1条: 圆柱中纵向钢筋不宜少于8根, 不应少于6根)",
      "1025:  7根20mm直径钢筋,As=2199.4mm^2,ρ=3.11%", "1026: 配筋率ρ=3.11 %"}},
    // Worked by hand (GB 50010 9.3.1-1 and E.0.4, python from the clauses): the same column
    // with a 70, rs = 80: eight bars stand 2 × 80 × sin 22.5° = 61.2 mm apart, 49.2 mm in the
    // clear even for 12 mm; seven 69.4 (18 mm at most), six 80.0 (28 mm at most). N ei =
    // 75.76 kN·m as above (Cm ηns 1.0); 7 of 12 take 46.82, 7 of 18 67.08, 6 of 20 69.10, 6 of
    // 22 (2280.6 mm², 58.0 mm clear) 76.69 (α 0.5662). Before, 8 of 20 (81.09), 41.2 mm clear.
    {"214-clear-spacing-fewer-larger-bars", 214, {300, 70, 3147, 6, 2, 1, false, "1398", "47.8", "0"},
     {"  8根12mm钢筋在rs=  80.0mm的圆周上净距49.2mm＜50mm(GB50010-2010第9.3.1条), 改配 7根12mm钢筋",
      "  7根12mm As=   791.7 α=0.6301 Mu=     46.82kN·m 不满足", "  6根22mm As=  2280.6 α=0.5662 Mu=     76.69kN·m 满足",
      "1025:  6根22mm直径钢筋,As=2280.6mm^2,ρ=3.23%"}},
    // Worked by hand, the same with M2 62: N ei = 62 + 1398 × 0.020 = 89.96 kN·m. Of the bars
    // 50 mm apart on rs = 80 the most within 5 % (3534.3 mm²) is 6 of 25, 89.17 (6 of 28,
    // 5.23 %, pass it); without the spacing 8 of 22 take 90.95 (α 0.5472), 61.2 − 22 = 39.2 mm
    // apart in the clear: kept, and said (before, without a word).
    {"214-clear-spacing-not-met", 214, {300, 70, 3147, 6, 2, 1, false, "1398", "62", "0"},
     {"  6根25mm As=  2945.4 α=0.5493 Mu=     89.17kN·m 不满足",
      " 按净距不小于50mm(GB50010-2010第9.3.1条)选配的钢筋均未能承受作用力, 以下选配不计净距",
      "  8根22mm As=  3040.8 α=0.5472 Mu=     90.95kN·m 满足",
      "  8根22mm钢筋在rs=  80.0mm的圆周上, 中距2rs×sin(π/n)=61.2mm, 净距39.2mm＜50mm, 不满足GB50010-2010第9.3.1条",
      "1025:  8根22mm直径钢筋,钢筋净距39.2mm<50mm,不满足9.3.1条", "1026: 配筋率ρ=4.30 %"}},
    // The search finds no α (n 0.134); from the least bars, 8 of 12, E.0.4 worked by hand:
    // N ei = 200 × (10 + 20) = 6.00 kN·m, 8 of 12 take 70.66 (α 0.3299).
    {"214-no-equilibrium", 214, {400, 40, 3000, 1, 2, 1, false, "200", "2", "0"},
     {"  8根12mm As=   904.8 α=0.3299 Mu=     70.66kN·m 满足", "1025:  8根12mm直径钢筋,As=904.8mm^2,ρ=0.72%"}},
    // A light force far out (e0 250 mm): no α, and E.0.4 needs no steel. Worked by hand:
    // N ei = 180 × (250 + 20) = 48.60 kN·m; the least bars, 8 of 14, take 114.36 (α 0.2972).
    {"214-least-bars", 214, {500, 40, 3000, 1, 2, 1, false, "180", "45", "0"},
     {" 迭代后n= 0.077,抗力n= 0.113,不能求得α，由最小配筋起按附录E.0.4配筋",
      "  8根14mm As=  1231.2 α=0.2972 Mu=    114.36kN·m 满足", "1025:  8根14mm直径钢筋,As=1231.2mm^2,ρ=0.63%"}},
    // At n 0.29 the design asks for 1494.3 mm², 10 bars of 14 mm, which E.0.4 found short
    // (N ei = 620 + 2600 × 0.0233 = 680.67 kN·m; 10 of 14 take 664.23, 10 of 16 697.87): the
    // least ratio of Table 8.5.1, 0.55 % of 384845 mm² = 2116.6 mm², 211.7 a bar, gives 10 of
    // 18 (2545.0 mm²), which carry the load (worked by hand).
    {"214-short-of-e04", 214, {700, 40, 4000, 6, 2, 1, false, "2600", "620", "-240"},
     {" 全部纵向钢筋最小配筋率按GB50010-2010表8.5.1取0.55%(输入0.00%)", "1025: 10根18mm直径钢筋,As=2545.0mm^2,ρ=0.66%"}},
};

class CircularTest : public testing::TestWithParam<Case> {};

TEST_P(CircularTest, FromTheMenuToTheFiles) {
  const Case& c = GetParam();
  ProgramRun run = run_program(Script().menu(menu_of(c.module)).str() + typed(c.in) +
                               Script()
                                   .button(dlg154::kCalculate)
                                   .print(dlg::kResult)
                                   .print(dlg::kResult2)
                                   .print(dlg154::kReport)
                                   .str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("columns", c.name), files_of(c.module));
}

ZOQ_BOOK_CASES(Circular, "columns", kCases);

INSTANTIATE_TEST_SUITE_P(Columns, CircularTest, testing::ValuesIn(kCases), CaseName());

// ------------------------------------------------------------------ sections the estimate refused

// GB 50010 E.0.4 in double, apart from the program's own routine: α from E.0.4-1 by
// halving, then the moment of E.0.4-2 at that α, in kN·m; -1 where α = 1 does not hold N.
double e04_moment(double d, double a, double fc, double fy, double as, double n_kn) {
  const double pi = 3.14159265358979;
  const double r = d / 2.0, rs = r - a, area = pi * r * r, nn = 1000.0 * n_kn;
  const auto at = [](double alpha) { return alpha <= 0.625 ? 1.25 - 2.0 * alpha : 0.0; };
  const auto force = [&](double alpha) {
    return alpha * fc * area * (1.0 - std::sin(2.0 * pi * alpha) / (2.0 * pi * alpha)) + (alpha - at(alpha)) * fy * as;
  };
  if (force(1.0) < nn) return -1.0;
  double lo = 1e-9, hi = 1.0;
  for (int k = 0; k < 100; ++k) (force(0.5 * (lo + hi)) < nn ? lo : hi) = 0.5 * (lo + hi);
  const double s = std::sin(pi * hi);
  return (2.0 / 3.0 * fc * area * r * s * s * s / pi + fy * as * rs * (s + std::sin(pi * at(hi))) / pi) / 1.0e6;
}

// The listed bars of the circular columns, ascending: diameter and the area of one bar.
const std::map<int, double> kBarArea = {{12, 113.1}, {14, 153.9}, {16, 201.1}, {18, 254.5},  {20, 314.2}, {22, 380.1},
                                        {25, 490.9}, {28, 615.8}, {32, 804.3}, {36, 1017.9}, {40, 1256.1}};

// Sections whose design stopped at the estimate of its method (s above 1, or bars above
// 5 %): each is designed now by E.0.4 from the least bars up. The load N e_i of each is
// worked by hand (python, from the clauses 6.2.3-6.2.5, the model column's M1 = M2 for
// 221); the test checks the bars of field 1025 by E.0.4 itself, and that the listed bar
// one smaller, at the same count, falls short.
struct EstimateCase {
  const char* name;
  int module;
  Input in;
  double fc, fy;  // N/mm² of the grades typed
  double load;    // N e_i, kN·m
};

const EstimateCase kEstimateCases[] = {
    // 6φ32 = 6.83 % by 0.86/(rs/r) = 0.86/0.6; ηns 1.219 with Cm 0.7 (1.0 taken).
    {"214-by-the-factor-of-rs", 214, {300, 60, 3147, 6, 2, 1, false, "1398", "47.8", "0"}, 23.1, 360.0, 47.8 + 1398.0 * 0.020},
    // 6φ40 = 6.00 %; no second order (lc/i 30).
    {"214-above-5pct", 214, {400, 40, 3000, 6, 1, 1, false, "1500", "250", "0"}, 23.1, 300.0, 250.0 + 1500.0 * 0.020},
    // s = 1.212; ηns 1.064 with Cm 0.7 (1.0 taken).
    {"214-s-above-1", 214, {400, 40, 3000, 1, 2, 1, false, "1600", "150", "0"}, 11.9, 360.0, 150.0 + 1600.0 * 0.020},
    // 8φ25 = 5.56 %; ζc 1.0, ηns = 1 + 10² × 240 / (1300 × (87.5 + 20)) = 1.172 (at M 60 the
    // estimate of eight bars, 8φ22, stays within 5 %).
    {"221-above-5pct", 221, {300, 60, 3000, 6, 2, 1, false, "800", "70", "0"}, 23.1, 360.0, 1.1717352 * 70.0 + 800.0 * 0.020},
};

class CircularEstimateTest : public testing::TestWithParam<EstimateCase> {};

TEST_P(CircularEstimateTest, DesignedWithinFivePercentAndCheckedByE04) {
  const EstimateCase& c = GetParam();
  ProgramRun run = run_program(Script().menu(menu_of(c.module)).str() + typed(c.in) + "button 1\nprint 1025\n");
  int count = 0, d = 0;
  const std::size_t at = run.transcript.find("1025: ");
  ASSERT_NE(at, std::string::npos) << run.transcript;
  ASSERT_EQ(std::sscanf(run.transcript.c_str() + at, "1025: %d根%dmm", &count, &d), 2) << run.transcript;
  const double area = 0.25 * 3.14159265358979 * c.in.d * c.in.d;
  const auto bar = kBarArea.find(d);
  ASSERT_NE(bar, kBarArea.end()) << run.transcript;
  const double as = count * bar->second;
  EXPECT_LE(as / area, 0.05) << run.transcript;
  EXPECT_GE(e04_moment(c.in.d, c.in.a, c.fc, c.fy, as, std::atof(c.in.n)), c.load) << count << "φ" << d;
  if (bar != kBarArea.begin()) {
    const auto smaller = std::prev(bar);
    EXPECT_LT(e04_moment(c.in.d, c.in.a, c.fc, c.fy, count * smaller->second, std::atof(c.in.n)), c.load)
        << count << "φ" << smaller->first;
  }
}

INSTANTIATE_TEST_SUITE_P(Columns, CircularEstimateTest, testing::ValuesIn(kEstimateCases), CaseName());

// No arrangement within 5 % carries the load: E.0.4 at the full 5 % (6283.2 mm²) takes less
// than N e_i = 400 + 2000 × 0.020 = 440 kN·m, so the section is refused as too small.
TEST(CircularDesign, NoArrangementWithinFivePercent) {
  const Input in{400, 40, 3000, 1, 2, 1, false, "2000", "400", "0"};
  EXPECT_LT(e04_moment(400, 40, 11.9, 360.0, 0.05 * 0.25 * 3.14159265358979 * 400 * 400, 2000.0), 440.0);
  ProgramRun run = run_program(Script().menu(40053).str() + typed(in) + "button 1\nprint 1025\n");
  EXPECT_TRUE(has(run.transcript, "1025: 配筋率达5%仍不满足附录E.0.4，请加大截面再算\n")) << run.transcript;
}

// Tension designs of 214 checked by GB 50010 6.2.25-1, Nt ≤ 1 / (1/Nu0 + e0/Mu), Nu0 = fy As
// and Mu of E.0.4 without an axial force, both worked here (e04_moment): the bars of field
// 1025 carry Nt; where the check raised the bars of the estimate, the last ones it found
// short do not. A seismic design sets γRE = 0.85 times the forces against the section. The
// bars of the estimate 0.86 N (1.42 e0 + r) / (fy (r − 40)) fell short in 2068 of 29450
// cases with a 40 of a grid (D 300-1600, C25-C50, N 100-3000 kN, e0 0-800 mm; python, from
// the clauses), down to 0.86 of N with a 60.
struct TensionCase {
  const char* name;
  Input in;
  double fc, fy;
};

const TensionCase kTensionCases[] = {
    {"D 400, small eccentricity", {400, 40, 3000, 2, 2, 1, false, "-500", "50", "0"}, 14.3, 360.0},
    {"D 400, large eccentricity", {400, 40, 3000, 2, 2, 1, false, "-100", "100", "0"}, 14.3, 360.0},
    {"D 600, the estimate short", {600, 40, 3000, 2, 2, 1, false, "-1000", "300", "0"}, 14.3, 360.0},
    {"D 800, a 60, bars of 500", {800, 60, 3000, 3, 3, 1, false, "-2000", "100", "0"}, 16.7, 435.0},
    {"D 1000, a 60, large eccentricity", {1000, 60, 3000, 2, 2, 1, false, "-300", "600", "0"}, 14.3, 360.0},
    {"D 400, seismic", {400, 40, 3000, 1, 2, 1, true, "-300", "90", "0"}, 11.9, 360.0},
    // Next to axial tension the estimate 0.86 N r / (fy (r − 40)) is 0.907 of N / fy.
    {"D 1600, next to axial tension", {1600, 40, 3000, 1, 1, 1, false, "-3000", "1", "0"}, 11.9, 300.0},
    {"D 800, twelve bars of 40 mm short", {800, 40, 3000, 1, 2, 1, false, "-2000", "1000", "0"}, 11.9, 360.0},
    {"D 600, next to axial tension", {600, 40, 3000, 2, 2, 1, false, "-2000", "1", "0"}, 14.3, 360.0},
};

TEST(CircularTension, TheBarsCarryBy6225) {
  for (const TensionCase& c : kTensionCases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = run_in_process(Script().menu(40053).str() + typed(c.in) + "button 1\nprint 1025\n");
    int count = 0, d = 0;
    const std::size_t at = run.transcript.find("1025: ");
    ASSERT_NE(at, std::string::npos) << run.transcript;
    ASSERT_EQ(std::sscanf(run.transcript.c_str() + at, "1025: %d根%dmm", &count, &d), 2) << run.transcript;
    const double gamma = c.in.seismic ? 0.85 : 1.0;
    const double nt = -gamma * 1000.0 * std::atof(c.in.n), e0 = 1.0e6 * std::atof(c.in.m2) / (-1000.0 * std::atof(c.in.n));
    const auto nu = [&](int bars, int dia) {
      const double as = bars * kBarArea.at(dia);
      return 1.0 / (1.0 / (c.fy * as) + e0 / (1.0e6 * e04_moment(c.in.d, c.in.a, c.fc, c.fy, as, 0.0)));
    };
    EXPECT_GE(nu(count, d), 0.998 * nt) << count << "φ" << d;
    const std::vector<std::string> brief = read_lines(run.file(files_of(214).report));
    bool raised = false;
    int short_count = 0, short_d = 0;
    for (const std::string& l : brief) {
      raised = raised || has(l, "所配纵筋不满足第6.2.25条");
      if (has(l, " Nu0=") && has(l, " 不满足")) std::sscanf(l.c_str(), "%d根%dmm", &short_count, &short_d);
    }
    if (raised) {
      EXPECT_LT(nu(short_count, short_d), 1.002 * nt) << short_count << "φ" << short_d;
    }
  }
}

// ------------------------------------------------------------------ the search on its own

TEST(CircularSearch, SegmentAngle) {
  EXPECT_NEAR(GETBETA(100.0f, 100.0f), 3.1415927f, 1e-6f);
  EXPECT_NEAR(GETBETA(100.0f, 10.0f), 0.9021f, 1e-4f);
  EXPECT_NEAR(GETBETA(100.0f, 10.0f) / 3.1415925f, 0.2872f, 1e-4f);
}

class CircularForceTest : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\r.OUT"));
    ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\b.tex"));
  }
  std::string file(const char* name, int u) {
    unit(u).close();
    std::string all;
    for (const std::string& l : read_lines(*host_path(std::string("D:\\ZOQPROJ\\") + name))) all += l + "\n";
    return all;
  }
};

// The two ranges of α: the bars in tension over 1.25 − 2α below α = 0.625, none above.
TEST_F(CircularForceTest, BothRangesOfAlpha) {
  EXPECT_NEAR(GETRN(1, 0.4f, 0.5f), 0.3110f, 1e-4f);
  EXPECT_NEAR(GETRN(1, 0.7f, 0.5f), -1.3819f, 1e-4f);
  EXPECT_NEAR(GETRN(0, 0.625f, 0.0f), 0.3241f, 1e-4f);
  const std::string book = file("b.tex", 9);
  EXPECT_TRUE(has(book, R"(初设$\alpha= 0.625,\ \pi\alpha= 1.963,)")) << book;
  EXPECT_TRUE(has(book, R"($[A]=0.707(sin2\pi\alpha-cos2\pi\alpha)+sin\pi\alpha=)")) << book;
}

TEST_F(CircularForceTest, NegativeEccentricityIsReported) {
  GETRN(1, 0.4f, -0.25f);
  EXPECT_TRUE(has(file("r.OUT", 8), " GETRN B= -0.250\n"));
}

// ------------------------------------------------------------------ read-back

struct InputCase {
  const char* name;
  int module;
  const char* fields;                 // script lines after the default dialog
  std::vector<const char*> messages;  // the boxes, in order
  bool calculated;                    // false: the input-error book
};

// The default dialog: D 400, a 40, Lc 3000, C25, 400, ratio 0.00, N 1000.00; M2 typed.
const InputCase kInputCases[] = {
    {"214 with M2", 214, "set 1015 50\n", {}, true},
    {"214 with N 0", 214, "set 1015 50\nset 1007 0\n", {"message: 错误！: 轴力不能是 0 ！"}, false},
    {"221 with N 0", 221, "set 1015 50\nset 1007 0\n", {"message: 错误！: 偏心受压圆形细长柱不能用于受拉柱计算！"}, false},
    {"214 with N -300", 214, "set 1015 50\nset 1007 -300\n", {}, true},
    {"a 0 with Lc 0", 214, "set 1015 50\nset 1057 0\nset 1059 0\n",
     {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！", "message: 错误！: 柱高度不能是 0 ！"}, false},
    // GB 50010 4.1.2: C25 takes bars of 400 MPa and above.
    {"C25 with 500", 214, "set 1015 50\npick 1035 1\npick 1036 3\n", {}, true},
    {"C30 with 500", 214, "set 1015 50\npick 1035 2\npick 1036 3\n", {}, true},
    {"D 299", 214, "set 1015 50\nset 1042 299\n", {"message: 错误！: 圆截面直径 D 不得小于 300 mm！"}, false},
    {"D 300", 214, "set 1015 50\nset 1042 300\n", {}, true},
    {"D 10000", 214, "set 1015 50\nset 1042 10000\nset 1059 3000\n", {"message: 错误！: 输入的 D 不能大于允许值 9999 mm！"}, false},
    {"M1 above M2", 214, "set 1015 50\nset 1017 -60\n", {"message: 错误！: M1 的绝对值不能大于 M2 ！"}, false},
    {"My above Mx", 221, "set 1015 50\nset 1017 60\n", {}, true},
    {"blank a", 214, "set 1015 50\nset 1057\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"a of D/2", 214, "set 1015 50\nset 1057 200\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能大于等于D/2 ！"}, false},
    {"a just below D/2", 221, "set 1015 50\nset 1057 199\n", {}, true},
    {"a above three digits", 221, "set 1015 50\nset 1042 9999\nset 1057 1000\n",
     {"message: 错误！: 输入的 a 不能大于允许值 999 mm！"}, false},
    {"N too wide for the file", 214, "set 1015 50\nset 1007 1000000000\n", {"message: 错误！: 输入的轴力超出允许范围！"}, false},
    {"Lc too wide for the file", 214, "set 1015 50\nset 1059 100000000\n",
     {"message: 错误！: 输入的 Lc 不能大于允许值 99999999 mm！"}, false},
};

void check_read_back(const InputCase& c) {
  ProgramRun run = run_program(Script().menu(menu_of(c.module)).raw(c.fields).button(1).print(1025).str());
  expect_read_back(run, c.messages, c.calculated, files_of(c.module).input);
}
ZOQ_READ_BACK_CASES(Circular, kInputCases, check_read_back);

// "a 0 with Lc 0": two boxes, and the count stays 1.
TEST(CircularInput, TwoBoxesOneCount) {
  ProgramRun run = run_program(Script().menu(40053).raw("set 1015 50\nset 1057 0\nset 1059 0\n").button(1).str());
  EXPECT_EQ(boxes(run.transcript), 2u) << run.transcript;
}

TEST(CircularDialog, DefaultsAndTheEarlyReturnOnM2) {
  ProgramRun run = run_program(
      "menu 40053\nprint title\nprint size\nprint 1042\nprint 1057\nprint 1059\nprint 1035\nprint 1036\nprint 1037\n"
      "print 1007\nprint 1015\nprint 1017\nprint state 1019\nprint draw 1003\nbutton 1\nprint 1025\n");
  EXPECT_TRUE(has(run.transcript,
                  "title: ZOQ-214短或中长圆柱偏心受压设计\n> print size\nsize: 120\n> print 1042\n1042: 400\n"
                  "> print 1057\n1057: 40\n> print 1059\n1059: 3000\n> print 1035\n1035: C25\n> print 1036\n1036: 400\n"
                  "> print 1037\n1037: 0.00\n> print 1007\n1007: 1000.00\n> print 1015\n1015: 0.00\n"
                  "> print 1017\n1017: 0.00\n> print state 1019\nstate 1019: 3\n> print draw 1003\ndraw 1003: 8 items\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "message: 错误！: M2 不能为 0！")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "1025: 输入数据有误，或超出软件能力！")) << run.transcript;
  EXPECT_FALSE(std::filesystem::exists(run.file("zoq-0214.TXT")));  // a refused first press saves nothing
  // A negative M2 is refused the same way, with its own reason: M2 is the end moment of
  // the larger absolute value (GB 50010 6.2.3). 221 takes the magnitude of Mx there.
  run = run_program("menu 40053\nset 1015 -50\nbutton 1\nprint 1025\n");
  EXPECT_TRUE(has(run.transcript,
                  "message: 错误！: M2 为绝对值较大端的弯矩，不能小于 0 ！\n> print 1025\n1025: 输入数据有误，或超出软件能力！"))
      << run.transcript;
  EXPECT_FALSE(std::filesystem::exists(run.file("zoq-0214.TXT")));  // a refused first press saves nothing
  run = run_program("menu 40295\nset 1015 -1\nbutton 1\nprint 1025\n");
  EXPECT_TRUE(has(run.transcript, "message: 错误！: Mx 按绝对值输入，不能小于 0 ！\n> print 1025\n1025: 输入数据有误，或超出软件能力！"))
      << run.transcript;
  EXPECT_FALSE(std::filesystem::exists(run.file("zoq-0221.TXT")));  // a refused first press saves nothing
}

TEST(CircularDialog, TheFileFillsTheDialogOf221) {
  ProgramRun run = run_program(Script().menu(40295).str() + typed({600, 50, 9000, 3, 3, 5, true, "2000", "150", "90"}) +
                               "button 1\nbutton 2\nmenu 40295\nprint title\nprint 1018\nprint 1020\nprint 1042\n"
                               "print 1057\nprint 1059\nprint 1035\nprint 1036\nprint 1037\nprint 1060\nprint 1007\n"
                               "print 1015\nprint 1017\nprint draw 1003\n");
  EXPECT_TRUE(has(run.transcript,
                  "title: ZOQ-221圆形截面细长柱偏心受压计算\n> print 1018\n1018: Mx\n> print 1020\n1020: My\n"
                  "> print 1042\n1042: 600\n> print 1057\n1057: 50\n> print 1059\n1059: 9000\n> print 1035\n1035: C35\n"
                  "> print 1036\n1036: 500\n> print 1037\n1037: 0.65\n> print 1060\n1060: 1\n> print 1007\n"
                  "1007: 2000.00\n> print 1015\n1015: 150.00\n> print 1017\n1017: 90.00\n"))
      << run.transcript;
  EXPECT_FALSE(has(run.transcript, "> print draw 1003\ndraw 1003: 0 items")) << run.transcript;
  const std::vector<std::string> lines = read_lines(run.file("zoq-0221.TXT"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "    50,   600,    35,   500,     1,    9000,   0.6500");
  EXPECT_EQ(lines[1], "        0.00,     2000.00,      150.00,       90.00");
  EXPECT_EQ(lines[2], " 这是ZOQ屏幕交互输入形成的输入数据文件");
}

TEST(CircularDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(Script().menu(40053).str() + typed({500, 40, 4000, 2, 2, 1, false, "1500", "250", "100"}) +
                               "button 1\nbutton 1124\nprint size\nset 1042 600\nprint size\nprint 1025\nprint 1026\n"
                               "button 2\nmenu 40054\nprint window\nclose child\nprint dialog\n");
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 300\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 120\n> print 1025\n1025: 等待计算。。。\n> print 1026\n1026: \n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：圆形短中长柱设计.out\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, " a= 40; D=  500; Lc=   4000 mm\n")) << run.transcript;
}

// Module 215 on dialog 154, whose row comes with its calculation: As in place of the
// ratio, M2 of 0 accepted, the file with the ratio 0.0050.
class Dialog154Test : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    std::filesystem::create_directories(drives_root() / "d" / "ZOQPROJ");
    kit().add_dialog_resource(dialog154());
    WDialogLoad(154);
  }
  WorkingPath path_{"D:\\ZOQPROJ\\"};
  CircleVars v_;
  int ierr_ = 0;
  void dialog(DialogMode mode, int module) {
    DialogContext c{mode, 11, path_, module, ierr_};
    GPDLGC(c, v_);
  }
};

TEST_F(Dialog154Test, Module215) {
  dialog(DialogMode::Fill, 215);
  WDialogPutReal(dlg154::kAs, 4000.0);
  WDialogPutReal(dlg154::kM2, 0.0);
  WDialogPutReal(dlg154::kM1, 0.0);
  dialog(DialogMode::ReadBack, 215);
  EXPECT_EQ(ierr_, 0);
  EXPECT_FLOAT_EQ(v_.As, 4000.0f);
  EXPECT_FLOAT_EQ(v_.ratio, 0.005f);
  const std::vector<std::string> lines = read_lines(*host_path("D:\\ZOQPROJ\\zoq-0215.TXT"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "    40,   400,    25,   400,     0,    3000,   0.0050");
  EXPECT_EQ(lines[1], "     4000.00,     1000.00,        0.00,        0.00");
  // The fill puts As back into its field.
  WDialogPutReal(dlg154::kAs, 0.0);
  dialog(DialogMode::Fill, 215);
  float as = 0;
  WDialogGetReal(dlg154::kAs, as);
  EXPECT_FLOAT_EQ(as, 4000.0f);
}

TEST_F(Dialog154Test, TheSavedFileOf214KeepsAsAtZero) {
  dialog(DialogMode::Fill, 214);
  WDialogPutReal(dlg154::kAs, 4000.0);
  WDialogPutReal(dlg154::kM2, 50.0);
  dialog(DialogMode::ReadBack, 214);
  EXPECT_EQ(ierr_, 0);
  const std::vector<std::string> lines = read_lines(*host_path("D:\\ZOQPROJ\\zoq-0214.TXT"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "        0.00,     1000.00,       50.00,        0.00");
}

}  // namespace
}  // namespace zoq::test::circular_test
