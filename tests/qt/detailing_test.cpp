// The capacity of a column's bars where they stand and the rules of detailing: worked
// figures that the properties hold the program to, the faults they are made for caught,
// the figures that just meet a rule passed. The spreads are in dialog_layout_test.cpp
// (ArrangementSpread, DetailingSpread).
#include "qt/capacity.h"
#include "qt/detailing.h"
#include "qt/detailing_spacing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zoq {
namespace {

// ------------------------------------------------------------------ capacity

// n bars of d on each face of a rectangle b × h (corners included), a from the faces.
std::vector<capacity::Bar> on_faces(double b, double h, double a, int across, int up, double d) {
  std::vector<capacity::Bar> bars;
  for (int i = 0; i < across; ++i) {
    const double x = a + (b - 2 * a) * i / (across - 1);
    bars.push_back({x, a, d});
    bars.push_back({x, h - a, d});
  }
  for (int j = 1; j + 1 < up; ++j) {
    const double y = a + (h - 2 * a) * j / (up - 1);
    bars.push_back({a, y, d});
    bars.push_back({b - a, y, d});
  }
  return bars;
}

// 400 × 600, C30, HRB400, 10φ22 (three on each face of 400, four on each of 600) at 40 mm:
// Nu0 = 14.3 × 240000 + 360 × 3801.3 = 4800.5 kN; the design prints Nux 2559.9 and Nuy
// 2501.1 kN at eix 165.90, eiy 115.90 mm.
TEST(Capacity, AxialAndUniaxialOfTheBarsPlaced) {
  const std::optional<capacity::Section> s = capacity::section_of(400, 600, 30, 360);
  ASSERT_TRUE(s);
  const std::vector<capacity::Bar> bars = on_faces(400, 600, 40, 3, 4, 22);
  ASSERT_EQ(bars.size(), 10u);
  EXPECT_NEAR(capacity::axial(*s, bars) / 1000, 4800.5, 0.05);
  EXPECT_NEAR(capacity::uniaxial(*s, bars, true, 165.90) / 1000, 2559.9, 2559.9 * capacity::kTolerance);
  EXPECT_NEAR(capacity::uniaxial(*s, bars, false, 115.90) / 1000, 2501.1, 2501.1 * capacity::kTolerance);
}

// 600 × 600, C30, HRB400, 12φ25 (four on each face) at 40 mm without an axial force, Mx 400
// and My 200 kN·m: the design prints Mu 529.48 kN·m. The same bars 12 mm nearer the faces
// give a Mu that the tolerance tells apart.
TEST(Capacity, MomentWithoutAxialForceTellsThePlacementApart) {
  const std::optional<capacity::Section> s = capacity::section_of(600, 600, 30, 360);
  ASSERT_TRUE(s);
  const double mu = capacity::bending(*s, on_faces(600, 600, 40, 4, 4, 25), 400, 200) / 1e6;
  EXPECT_NEAR(mu, 529.48, 529.48 * capacity::kTolerance);
  const double moved = capacity::bending(*s, on_faces(600, 600, 28, 4, 4, 25), 400, 200) / 1e6;
  EXPECT_GT(moved - mu, 3 * capacity::kTolerance * mu);
}

// The report's line of a check of 6.2.21 against the bars placed: the figures printed pass,
// a line whose Nux the bars as placed do not give is named.
TEST(Capacity, ReportLinesAgainstTheBarsPlaced) {
  const std::string head =
      " BC,HC,AC,FC,FCAC= 400.0 600.0  240000.0 14.30    3432000. Fy= 360.\n"
      " eix=e0x+eax= 145.90+ 20.00= 165.90; eiy=e0y+eay=  95.90+ 20.00= 115.90mm\n";
  const provision::Fields fields = {{1035, "C30"}};
  const std::vector<capacity::Bar> bars = on_faces(400, 600, 40, 3, 4, 22);
  int compared = 0;
  const std::string right =
      " 10根22mm As=  3801.3 Nux=   2559.9 Nuy=   2501.1 Nu0=   4800.5 Nu=   1717.7kN N/Nu=0.582 满足\n";
  EXPECT_TRUE(capacity::compare(head + right, fields, bars, 400, 600, compared).empty());
  EXPECT_EQ(compared, 3);
  const std::string moved =
      " 10根22mm As=  3801.3 Nux=   2650.0 Nuy=   2501.1 Nu0=   4800.5 Nu=   1717.7kN N/Nu=0.582 满足\n";
  const std::vector<capacity::Fault> faults = capacity::compare(head + moved, fields, bars, 400, 600, compared);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].what, "Nux of 6.2.21");
  // Other bars than those placed (the line of 12φ22) are not compared.
  EXPECT_TRUE(capacity::compare(head + " 12根22mm As=  4561.6 Nux=   9999.9 Nuy=   2501.1 Nu0=   4800.5 Nu=   1717.7kN\n",
                                fields, bars, 400, 600, compared)
                  .empty());
  EXPECT_EQ(compared, 0);
}

// ------------------------------------------------------------------ detailing

TEST(Detailing, TheTablesWorkedOut) {
  // Table 11.4.12-1, grade one: a corner column with bars of 400 MPa 1.1 + 0.05; another
  // column with bars of 500 MPa 1.0; of 335 MPa at C65 1.0 + 0.1 + 0.1.
  EXPECT_NEAR(detailing::grade_one_least_ratio(400, true, 50), 1.15, 1e-12);
  EXPECT_NEAR(detailing::grade_one_least_ratio(500, false, 30), 1.00, 1e-12);
  EXPECT_NEAR(detailing::grade_one_least_ratio(335, false, 65), 1.20, 1e-12);
  // JGJ 3 7.2.25 by ln/h: 0.6 % up to 1.0, 1.2 % to 2.0, 1.5 % to 2.5, then 2.5 %.
  EXPECT_DOUBLE_EQ(detailing::coupling_largest_ratio(1.0, true), 0.6);
  EXPECT_DOUBLE_EQ(detailing::coupling_largest_ratio(2.25, true), 1.5);
  EXPECT_DOUBLE_EQ(detailing::coupling_largest_ratio(2.86, true), 2.5);
  EXPECT_DOUBLE_EQ(detailing::coupling_largest_ratio(0.5, false), 2.5);
}

struct DetailingCase {
  const char* name;
  int module;
  const char* report;
  provision::Fields fields;
  std::vector<std::string> faults;
};

void PrintTo(const DetailingCase& c, std::ostream* os) { *os << c.name; }

// The input lines of 1102's hidden column of 200 × 400, lc 600, c 15, φ8 and ties φ6,
// two ② and two ③ at 100 mm.
const char* const kHiddenColumn =
    " 剪力墙约束边缘构件：暗柱, Lc=  600 mm\n"
    " 墙厚Bw=  200mm, 翼墙厚Bf=  400mm, 约束边缘构件长Lc= 600mm\n"
    " 混凝土C30, 钢筋300MPa, 墙水平筋直径d= 8.0mm, 拉筋直径d= 6.0mm\n"
    " ②筋 2根, ③筋 2根, ④筋 0根, ⑤筋 0根, 纵筋保护层厚c= 15mm, 水平筋间距=100mm\n";

const DetailingCase kDetailingCases[] = {
    // 401 of 1000 × 1200 at a corner, HRB400: 26φ25 = 12762.7 mm², 1.064 % for 1.15 %; 30φ25
    // 1.227 %; the result that names the least ratio passes.
    {"column below grade one's least ratio",
     401,
     " 一级框架柱全部纵筋最小配筋率ρmin=1.15%\n 矩形 b×h=1000×1200\n",
     {{1035, "C50"}, {1036, "400"}, {1102, "1"}, {1025, "26根25mm直径钢筋，As=12762.7mm^2"}},
     {"the least ratio of all the bars"}},
    {"column at grade one's least ratio",
     401,
     " 一级框架柱全部纵筋最小配筋率ρmin=1.15%\n 矩形 b×h=1000×1200\n",
     {{1035, "C50"}, {1036, "400"}, {1102, "1"}, {1025, "30根25mm直径钢筋，As=14726.2mm^2"}},
     {}},
    // The least ratio dropped from the report: the table still asks it.
    {"column whose report names no least ratio",
     401,
     " 一级框架柱全部纵筋最小配筋率ρmin=0.00%\n 矩形 b×h=1000×1200\n",
     {{1035, "C50"}, {1036, "400"}, {1102, "1"}, {1025, "26根25mm直径钢筋，As=12762.7mm^2"}},
     {"the least ratio of all the bars"}},
    {"column below the least ratio, the result naming it",
     401,
     " 一级框架柱全部纵筋最小配筋率ρmin=1.15%\n 矩形 b×h=1000×1200\n",
     {{1035, "C50"}, {1036, "400"}, {1102, "1"}, {1025, "26根25mm直径钢筋,配筋率1.06%<最小配筋率1.15%"}},
     {}},
    // 213 of 300 × 400 with 24φ28: 14778 mm², 12.3 % above 5 %.
    {"column above 5 %",
     213,
     " a= 40; b=  300; h=  400 mm\n",
     {{1025, "24根28mm直径钢筋，As=14778.1mm^2"}, {1026, "配筋率=12.32%, 一侧配筋率=3.69%"}},
     {"the largest ratio of 9.3.1 (5 %)"}},
    // 903: b 200, h0 345 with 2φ36 = 2035.8 mm², 2.95 % printed as 2.36 %, above 7.2.25's
    // 1.5 % at ln/h 900/400.
    {"coupling beam's ratio of the area worked out",
     903,
     " b=  200; h=   400.; a=    55.; h0=  345.0 mm\n",
     {{1059, "200"}, {1086, "400"}, {1042, "900"}, {1053, "一级"}, {1025, "配 2φ36,As=2035.8mm^2;ρ=2.36%"}},
     {"the ratio printed of the bars named (b h0)", "the largest ratio of JGJ 3 7.2.25"}},
    // 2φ28 = 1231.5 mm², 1.78 % of b h0, printed as such, within 2.5 % without seismic design.
    {"coupling beam's ratio of its bars",
     903,
     " b=  200; h=   400.; a=    55.; h0=  345.0 mm\n",
     {{1059, "200"}, {1086, "400"}, {1042, "900"}, {1053, "非抗震"}, {1025, "配 2φ28,As=1231.5mm^2;ρ=1.78%"}},
     {}},
    // 1002: three layers of 20 mm over z 120 under V alone, 60 mm apart for 6 d = 120; under
    // N as well 60 ≥ 3 d = 60.
    {"anchors along the shear closer than 6 d",
     1002,
     "",
     {{1035, "20"}, {1042, "120"}, {1057, "3"}, {1007, "100"}, {1015, "0"}, {1017, "0"}},
     {"the layer spacing along the shear of 9.7.4 (6 d, 70 mm)"}},
    // Under shear with a tension the part is one in shear too: b1 along the shear holds 6d.
    {"anchors under shear and tension 3 d apart",
     1002,
     "",
     {{1035, "20"}, {1042, "120"}, {1057, "3"}, {1007, "100"}, {1015, "-50"}, {1017, "0"}},
     {"the layer spacing along the shear of 9.7.4 (6 d, 70 mm)"}},
    // 1001 of b 400, h 400 (h0 360), a 120 (a/h0 0.33): bars of 335 (9.3.12 asks 400 or
    // 500), As 320.0 below four bars of 12 mm (452.4) and bent bars of As/2 = 160.0 below
    // two of 12 mm (226.2); at 452.4 and 226.2 they pass. A given h1 of 150 below 200 mm; As 800.0 above 0.006 × 300 × 360 = 648.0
    // passes where the result names As,max.
    {"corbel's bars below four and two of 12 mm",
     1001,
     " h=  400.0 mm; h0=  360.0 mm; 局压应力σ= 1.00 N/mm^2 ≤0.75fc\n"
     " 竖向力所需的纵向受拉钢筋截面积As=   320.0 mm^2; As/2=   160.0mm^2\n 箍筋总面积Ash=  300.0 mm^2\n",
     {{1059, "120"}, {1086, "400"}, {1110, "1"}, {1036, "335"}, {1028, "箍筋总面积Ash=300.0mm^2,弯起筋Asb=160.0mm^2"}},
     {"the bars' grade of 9.3.12 (HRB400, HRB500)", "the four bars of 12 mm of 9.3.12",
      "the bent bars of 9.3.13 (As/2, two of 12 mm)"}},
    {"corbel's bars at four and two of 12 mm",
     1001,
     " h=  400.0 mm; h0=  360.0 mm; 局压应力σ= 1.00 N/mm^2 ≤0.75fc\n"
     " 竖向力所需的纵向受拉钢筋截面积As=   452.4 mm^2; As/2=   226.2mm^2\n 箍筋总面积Ash=  300.0 mm^2\n",
     {{1059, "120"}, {1086, "400"}, {1110, "1"}, {1028, "箍筋总面积Ash=300.0mm^2,弯起筋Asb=226.2mm^2"}},
     {}},
    {"corbel's outer edge below 200 mm and bars above 0.6 %",
     1001,
     " h=  400.0 mm; h0=  360.0 mm; 局压应力σ= 1.00 N/mm^2 ≤0.75fc\n"
     " As=   800.0 mm^2; 1.2Fh/Fy=   100.0 mm^2; As/2=   400.0 mm^2\n",
     {{1059, "100"}, {1086, "300"}, {1112, "1"}, {1057, "150"}},
     {"the outer edge h1 of 9.3.10 (h/3, 200 mm)", "the largest ratio of 9.3.12 (0.6 % of b h0)"}},
    {"corbel's bars above 0.6 %, named",
     1001,
     " h=  400.0 mm; h0=  360.0 mm; 局压应力σ= 1.00 N/mm^2 ≤0.75fc\n"
     " As=   800.0 mm^2; 1.2Fh/Fy=   100.0 mm^2; As/2=   400.0 mm^2\n",
     {{1059, "100"}, {1086, "300"}, {1110, "1"}, {1025, "As=800.0mm^2>竖向力下纵向受拉最大配筋As,max=648.0mm^2"}},
     {}},
    // 1003 and 1004: straight bars of 28 mm in five layers of 335 miss 9.7.1 and 9.7.4; a
    // bent bar of 25 mm in the result does not name the diameter's rule. Named as 1002
    // names them, or at 25 mm in four layers of HRB400, they pass.
    {"bent-bar part's straight bars beyond 9.7.1 and 9.7.4, unnamed",
     1003,
     "",
     {{1035, "28"}, {1057, "5"}, {1037, "335"}, {1025, "Asb=1400.0mm^2;3根直径25mm弯锚筋满足要求。"}},
     {"the anchor bars' grade of 9.7.1 (HRB400, HPB300)", "the anchor bars' diameter of 9.7.4 (25 mm)",
      "the layers of 9.7.4 (four)"}},
    {"bent-bar part's straight bars beyond 9.7.1 and 9.7.4, named",
     1004,
     "",
     {{1035, "28"}, {1057, "5"}, {1037, "335"},
      {1025, "As=6157.5;Asb=628.3mm^2;Vu=768.41kN;d>25,层数>4不满足第9.7.4条;锚筋级别不满足第9.7.1条"}},
     {}},
    {"bent-bar part's straight bars at 25 mm in four layers",
     1004,
     "",
     {{1035, "25"}, {1057, "4"}, {1037, "400"}, {1025, "As=3927.0;Asb=628.3mm^2;Vu=700.00kN"}},
     {}},
    // 707: a mesh of 600 × 150 under a plate of 200 × 200, the ways 5/600 and 10/150 (8.0),
    // at 120 mm; a mesh of 300 × 300 of 6 and 6 at 80 round it.
    {"mesh of unequal ways beyond 80 mm and narrower than the plate",
     707,
     " ρv=[(n2×l1+n1×l2)×As1]/[Acor×s]\n 0.9×(βc×βl×Fc+2α×ρv×βcor×Fyv)×Al\n",
     {{1090, "200"}, {1120, "200"}, {1089, "600"}, {1042, "5"}, {1086, "150"}, {1057, "10"}, {1119, "120"}},
     {"the ratio of the mesh's two ways of 6.6.3 (1.5)", "the mesh's spacing of 6.6.3 (80 mm)",
      "the mesh round the loaded area of 6.6.3 (L2 ≥ h)"}},
    {"mesh within 6.6.3",
     707,
     " ρv=[(n2×l1+n1×l2)×As1]/[Acor×s]\n 0.9×(βc×βl×Fc+2α×ρv×βcor×Fyv)×Al\n",
     {{1090, "200"}, {1120, "200"}, {1089, "300"}, {1042, "6"}, {1086, "300"}, {1057, "6"}, {1119, "80"}},
     {}},
    // 712: one plate of 200 in a zone 300 × 300 under meshes 250 × 250 of five bars φ6.5
    // each way (1090 D, 1120 b, 1059 the plates, 1054 the bar, 1089 L1, 1042 N1, 1086 L2,
    // 1057 N2, 1119 s); at 150 mm they count (ρv 0.0089) and miss 6.6.3's 80 mm.
    {"anchorage meshes beyond 80 mm, the result silent",
     712,
     " =[( 5×  250+ 5×  250)× 33.2]/[      62500.×150]=  0.0089\n",
     {{1090, "200"}, {1120, "300"}, {1059, "1"}, {1054, "6.5"}, {1089, "250"}, {1042, "5"}, {1086, "250"}, {1057, "5"},
      {1119, "150"}, {1025, "[F]=853.;Fu=747.kN,不满足要求"}},
     {"the mesh's spacing of 6.6.3 (80 mm)"}},
    {"anchorage meshes beyond 80 mm, the result naming it",
     712,
     " =[( 5×  250+ 5×  250)× 33.2]/[      62500.×150]=  0.0089\n",
     {{1090, "200"}, {1120, "300"}, {1059, "1"}, {1054, "6.5"}, {1089, "250"}, {1042, "5"}, {1086, "250"}, {1057, "5"},
      {1119, "150"}, {1025, "[F]=853.;Fu=747.kN,间距s=150mm>80mm,不满足第6.6.3条,不满足要求"}},
     {}},
    // Four upright and six level bars: 6/250 against 4/250 is 1.5 just; the level bars 251
    // long 1.506. The bar's area printed 50.3 is not that of φ6.5 (33.2).
    {"anchorage meshes' ways 1.5 apart",
     712,
     " =[( 6×  250+ 4×  250)× 33.2]/[      62500.× 80]=  0.0166\n",
     {{1090, "200"}, {1120, "300"}, {1059, "1"}, {1054, "6.5"}, {1089, "250"}, {1042, "4"}, {1086, "250"}, {1057, "6"},
      {1119, "80"}, {1025, "[F]=853.;Fu=904.kN"}},
     {}},
    {"anchorage meshes' ways more than 1.5 apart, the bar's area misprinted",
     712,
     " =[( 6×  251+ 4×  250)× 50.3]/[      62750.× 80]=  0.0251\n",
     {{1090, "200"}, {1120, "300"}, {1059, "1"}, {1054, "6.5"}, {1089, "251"}, {1042, "4"}, {1086, "250"}, {1057, "6"},
      {1119, "80"}, {1025, "[F]=853.;Fu=904.kN"}},
     {"the area of one bar of the mesh", "the ratio of the mesh's two ways of 6.6.3 (1.5)"}},
    // 711: a plate 200 × 200 under meshes 200 × 300 of two bars each way at 150: ρv =
    // 1000 × 33.2/(60000 × 150) = 0.0037, below 10.3.8's 0.5 %; not counted, 6.6.3's 80 mm
    // is not held to them.
    {"anchorage meshes below 0.5 %, the result silent",
     711,
     " =[( 2×  200+ 2×  300)× 33.2]/[      60000.×150]=  0.0037\n",
     {{1090, "200"}, {1120, "200"}, {1059, "1"}, {1054, "6.5"}, {1089, "200"}, {1042, "2"}, {1086, "300"}, {1057, "2"},
      {1119, "150"}, {1025, "[F]=899.;Fu=600.kN"}},
     {"the meshes' volume ratio of 10.3.8 (0.5 %)"}},
    {"anchorage meshes below 0.5 %, the result naming it",
     711,
     " =[( 2×  200+ 2×  300)× 33.2]/[      60000.×150]=  0.0037\n",
     {{1090, "200"}, {1120, "200"}, {1059, "1"}, {1054, "6.5"}, {1089, "200"}, {1042, "2"}, {1086, "300"}, {1057, "2"},
      {1119, "150"}, {1025, "[F]=899.;Fu=600.kN,ρv<0.5%不满足第10.3.8条,间接钢筋不计入"}},
     {}},
    // Meshes 200 × 200 under the plate 200 × 200 with their ratio worked out as counted.
    {"anchorage meshes no larger than the plate",
     711,
     " =[( 6×  200+ 6×  200)× 33.2]/[      40000.×100]=  0.0199\n",
     {{1090, "200"}, {1120, "200"}, {1059, "2"}, {1054, "6.5"}, {1089, "200"}, {1042, "6"}, {1086, "200"}, {1057, "6"},
      {1119, "100"}, {1025, "[F]=853.;Fu=918.kN"}},
     {"the mesh's core larger than the loaded area of 6.6.3"}},
    // 711: meshes 150 × 400 of three and eight bars φ8 at 60 under a plate 200 × 200,
    // counted (ρv 0.0335): narrower than the plate, they hold no core round it (6.6.3);
    // 712: meshes 399 × 300 under two plates of 200, narrower than the two side by side.
    {"anchorage meshes narrower than the plate, counted",
     711,
     " =[( 8×  150+ 3×  400)× 50.3]/[      60000.× 60]=  0.0335\n",
     {{1090, "200"}, {1120, "200"}, {1059, "1"}, {1054, "8"}, {1089, "150"}, {1042, "3"}, {1086, "400"}, {1057, "8"},
      {1119, "60"}, {1025, "[F]=1485.;Fu=1749.kN"}},
     {"the mesh round the loaded area of 6.6.3 (L1 ≥ the plates' width)"}},
    {"anchorage meshes narrower than two plates, counted",
     712,
     " =[( 5×  399+ 5×  300)× 33.2]/[     119700.× 60]=  0.0162\n",
     {{1090, "200"}, {1120, "600"}, {1059, "2"}, {1054, "6.5"}, {1089, "399"}, {1042, "5"}, {1086, "300"}, {1057, "5"},
      {1119, "60"}, {1025, "[F]=2000.;Fu=2100.kN"}},
     {"the mesh round the loaded area of 6.6.3 (L1 ≥ the plates' width)"}},
    {"anchorage meshes round two plates",
     712,
     " =[( 5×  400+ 5×  300)× 33.2]/[     120000.× 60]=  0.0161\n",
     {{1090, "200"}, {1120, "600"}, {1059, "2"}, {1054, "6.5"}, {1089, "400"}, {1042, "5"}, {1086, "300"}, {1057, "5"},
      {1119, "60"}, {1025, "[F]=2000.;Fu=2100.kN"}},
     {}},
    // 501 of 800 × 800 in grade one with 4 legs each way: (800 − 60)/3 = 246.7 mm for 200.
    {"ties' legs farther apart than 11.4.15",
     501,
     " 初选箍筋直径=10mm; X,Y向箍筋肢数为：  4,  4\n",
     {{1059, "800"}, {1086, "800"}, {1037, "  一级"}},
     {"the ties' leg spacing of 11.4.15"}},
    // A joint core of 800 × 800 in grade one designed with ties of 4 legs (11.6.8): the same.
    {"joint core's legs farther apart than 11.4.15",
     302,
     " 矩形 b×h= 800mm× 800mm; Bb= 250mm; Bh= 500mm\n C30; Fc= 14.3;Ft= 1.43;Fyv= 270.MPa,1级构造\n"
     " 4肢,箍筋截面积Asv=  202.0mm^2; Hbo= 460.0mm; 箍筋间距s=  58mm\n",
     {},
     {"the ties' leg spacing of 11.4.15"}},
    {"ties' legs within 11.4.15",
     501,
     " 初选箍筋直径=10mm; X,Y向箍筋肢数为：  5,  5\n",
     {{1059, "800"}, {1086, "800"}, {1037, "  一级"}},
     {}},
    // 502, a circle of D 600 (b 528, h0 480) in tension, C30, ties of 270 MPa: 4 legs of
    // 6.5 mm at 300 give 0.442 mm²/mm where 0.36 ft b / fyv = 1.007; the result that names
    // the ties below it passes.
    {"circle's ties given below 0.36 ft b h0 under tension",
     502,
     " C30; Fc= 14.3; Ft= 1.43MPa; βc= 1.00; Fyv=270.MPa\n",
     {{1059, "0"}, {1086, "600"}, {1042, "30"}, {1007, "3.000"}, {1037, "非抗震"}, {1015, "-2000.00"},
      {1021, "300.00"}, {1039, "6.5"}, {1057, "4"}, {1026, "Vu=57.37kN"}},
     {"the ties under tension of 6.3.14 and 11.4.8 (0.36 ft b h0)"}},
    {"circle's ties given below 0.36 ft b h0, the result naming them",
     502,
     " C30; Fc= 14.3; Ft= 1.43MPa; βc= 1.00; Fyv=270.MPa\n",
     {{1059, "0"}, {1086, "600"}, {1042, "30"}, {1007, "3.000"}, {1037, "非抗震"}, {1015, "-2000.00"},
      {1021, "300.00"}, {1039, "6.5"}, {1057, "4"}, {1026, "Vu=57.37kN;箍筋<0.36ftbh0不满足"}},
     {}},
    // 300 × 300 without seismic design at 301 mm: beyond its least side (9.3.2); at 300 met.
    {"rectangle's ties beyond its least side",
     502,
     "",
     {{1059, "300"}, {1086, "300"}, {1042, "40"}, {1007, "3.000"}, {1037, "非抗震"}, {1015, "500.00"},
      {1021, "301.00"}, {1039, "  8"}, {1057, "2"}, {1026, "Vu取[Vy]和Vcal的较小者,即Vu=100.00kN"}},
     {"the ties' spacing of 9.3.2 (400 mm, the least side)"}},
    // Grade three: φ6 at 150 in 400 × 400 (note 3 of Table 11.4.12-2) and in 450 × 450, which
    // takes φ8; grade four with λ = Hn / 2h0 = 2 (h0 560) asks φ8 too.
    {"grade three's φ6 where the section is 400 mm",
     502,
     "",
     {{1059, "400"}, {1086, "400"}, {1042, "40"}, {1007, "3.000"}, {1037, "  三级"}, {1015, "500.00"},
      {1021, "150.00"}, {1039, "  6"}, {1057, "2"}, {1026, "Vu取[Vy]和Vcal的较小者,即Vu=100.00kN"}},
     {}},
    {"grade three's φ6 where the section is 450 mm",
     502,
     "",
     {{1059, "450"}, {1086, "450"}, {1042, "40"}, {1007, "3.000"}, {1037, "  三级"}, {1015, "500.00"},
      {1021, "150.00"}, {1039, "  6"}, {1057, "2"}, {1026, "Vu取[Vy]和Vcal的较小者,即Vu=100.00kN"}},
     {"the dense ends' tie diameter of Table 11.4.12-2"}},
    {"grade four's φ6 at λ 2",
     502,
     "",
     {{1059, "400"}, {1086, "600"}, {1042, "40"}, {1007, "2.240"}, {1037, "  四级"}, {1015, "500.00"},
      {1021, "150.00"}, {1039, "  6"}, {1057, "2"}, {1026, "Vu取[Vy]和Vcal的较小者,即Vu=100.00kN"}},
     {"the dense ends' tie diameter of Table 11.4.12-2"}},
    // 504: a ring of D2 400 without seismic design, φ6 at 300.1 (15 d of the 20-mm bars);
    // with seismic design φ8 at 100, below grade one's φ10.
    {"ring's hoops beyond 15 d",
     504,
     "",
     {{1042, "400"}, {1060, "0"}, {1025, "Asv/s=0.000按构造配2肢φ 6＠300.1mm"}},
     {"the hoops' spacing of 9.3.2 (400 mm, D2, 15 d)"}},
    {"ring's hoops below the dense ends' diameter",
     504,
     "",
     {{1042, "400"}, {1060, "1"}, {1025, "Asv/s=0.500按构造配2肢φ 8＠100.0mm"}},
     {"the dense ends' hoop diameter of Table 11.4.12-2"}},
    // 1102, the hidden column: ties 2 × 28.27 × (178 + 389) / (65450 × 100) = 0.490 %, the
    // horizontal bars credited up to 0.490 × 3/7: ρv 0.700 % at most; the 1.361 % of them
    // counted wholly is named. A wall of 120 mm whose result does not name 11.7.12, and
    // hoops 200 mm apart without the reminder of 11.7.18.
    {"boundary element's horizontal bars counted beyond 30 %",
     1102,
     kHiddenColumn,
     {{1025, "计算结果：ρv=1.361%;特征值λv=0.220"}},
     {"the horizontal bars' share of ρv of JGJ 3 7.2.15 (30 %)"}},
    {"boundary element's horizontal bars counted to 30 %",
     1102,
     kHiddenColumn,
     {{1025, "计算结果：ρv=0.700%;特征值λv=0.113"}},
     {}},
    {"boundary element of a thin wall with hoops far apart",
     1102,
     " 剪力墙约束边缘构件：暗柱, Lc=  600 mm\n"
     " 墙厚Bw=  120mm, 翼墙厚Bf=  400mm, 约束边缘构件长Lc= 600mm\n"
     " 混凝土C30, 钢筋300MPa, 墙水平筋直径d= 8.0mm, 拉筋直径d= 6.0mm\n"
     " ②筋 0根, ③筋 0根, ④筋 0根, ⑤筋 0根, 纵筋保护层厚c= 15mm, 水平筋间距=200mm\n",
     {{1025, "计算结果：ρv=0.000%;特征值λv=0.000"}},
     {"the wall's thickness of 11.7.12 (140 mm)", "the hoops' spacing of 11.7.18-3 (150 mm)"}},
    // Hoops 200 mm apart with the brief report's reminder of 11.7.18 (不宜).
    {"boundary element's hoops far apart, reminded",
     1102,
     " 剪力墙约束边缘构件：暗柱, Lc=  600 mm\n"
     " 墙厚Bw=  200mm, 翼墙厚Bf=  400mm, 约束边缘构件长Lc= 600mm\n"
     " 混凝土C30, 钢筋300MPa, 墙水平筋直径d= 8.0mm, 拉筋直径d= 6.0mm\n"
     " ②筋 0根, ③筋 0根, ④筋 0根, ⑤筋 0根, 纵筋保护层厚c= 15mm, 水平筋间距=200mm\n"
     " 提示：箍筋竖向间距s=200mm，大于一、二、三级抗震等级约束边缘构件箍筋间距的限值一级100mm、二、三级150mm"
     "(混凝土规范11.7.18条)\n",
     {{1025, "计算结果：ρv=0.000%;特征值λv=0.000"}},
     {}},
};

class DetailingRules : public testing::TestWithParam<DetailingCase> {};

TEST_P(DetailingRules, FindTheRulesMissed) {
  const DetailingCase& c = GetParam();
  const detailing::Outcome out = detailing::compare(c.module, c.report, c.fields);
  std::vector<std::string> found;
  for (const detailing::Fault& f : out.faults) found.push_back(f.what);
  EXPECT_GT(out.compared, 0);
  EXPECT_EQ(found, c.faults);
}

INSTANTIATE_TEST_SUITE_P(Cases, DetailingRules, testing::ValuesIn(kDetailingCases));

// ------------------------------------------------------------------ spacings and torsion bars

// The spacings of stirrups and ties and the torsion bars against the rules their reports
// print (detailing_spacing.cpp): the figures worked out, the faults they are made for
// caught, the figures that just meet a rule or whose result names it passed.

TEST(DetailingSpacing, TableNineTwoNine) {
  // Table 9.2.9 by h: (150, 300] 150 / 200, (300, 500] 200 / 300, (500, 800] 250 / 350,
  // above 800 300 / 400 (V > 0.7 ft b h0 / V ≤ 0.7 ft b h0).
  EXPECT_DOUBLE_EQ(detailing::spacing::beam_largest_spacing(300, true), 150);
  EXPECT_DOUBLE_EQ(detailing::spacing::beam_largest_spacing(301, false), 300);
  EXPECT_DOUBLE_EQ(detailing::spacing::beam_largest_spacing(500, true), 200);
  EXPECT_DOUBLE_EQ(detailing::spacing::beam_largest_spacing(800, false), 350);
  EXPECT_DOUBLE_EQ(detailing::spacing::beam_largest_spacing(801, true), 300);
  EXPECT_DOUBLE_EQ(detailing::spacing::beam_largest_spacing(1200, false), 400);
}

struct SpacingCase {
  const char* name;
  int module;
  std::string report;
  provision::Fields fields;
  std::vector<std::string> faults;
};

void PrintTo(const SpacingCase& c, std::ostream* os) { *os << c.name; }

const char* const kBeam =
    " b= 200; h= 500; h0= 460; t=   0; hw= 460; 箍筋直径= 8 mm\n"
    " C25; α1=1.000; Fc= 11.9; 箍筋Fyv=  270.MPa;剪力设计值V=     150.00kN\n";
const char* const kLightBeam =
    " b= 200; h= 300; h0= 260; t=   0; hw= 260; 箍筋直径= 6 mm\n"
    " C25; α1=1.000; Fc= 11.9; 箍筋Fyv=  270.MPa;剪力设计值V=      20.00kN\n";
const char* const kTorsion =
    " b= 250; h= 299mm; C25; Fc= 11.9; Ft= 1.27; Fy=  270.; Fyv=  270.MPa; ζ=1.2\n"
    " T=     5.00kN-m; N=     0.00kN; V=     0.00kN; M=     0.00kN·m\n"
    " 受扭纵筋最小配筋率ρtLmin= 0.399%\n";
const char* const kBox =
    " b= 400; h= 600mm; C25; Fc= 11.9; Ft= 1.27; Fy=  270.; Fyv=  270.MPa; ζ=1.2\n"
    " T=    20.00kN-m; N=     0.00kN; V=   100.00kN; M=     0.00kN·m\n"
    " 受扭纵筋最小配筋率ρtLmin= 0.200%\n";
const char* const kColumn =
    " 轴压比n= 0.146 柱截面x,y方向尺寸=  400.mm;  600.mm; a= 40mm\n"
    " 假定纵筋直径20mm,柱净高Hn=  2400.0mm; λy=0.5Hn/h0=   2.14\n";

const SpacingCase kSpacingCases[] = {
    // 109: h 500 and V 150 > 0.7 × 1.27 × 200 × 460 = 81.8 kN: 200 mm; 183 within it, 250 not.
    {"beam's stirrups worked out within the table", 109, kBeam, {{1026, "V＞Vc=81.8kN;Asv/s=0.549;s= 183.mm"}}, {}},
    {"beam's stirrups wider than the table",
     109,
     kBeam,
     {{1026, "V＞Vc=81.8kN;Asv/s=0.549;s= 250.mm"}},
     {"the stirrups' spacing of Table 9.2.9"}},
    // The least ratio's spacing, which the detailing words of the result do not excuse.
    {"beam's stirrups by the least ratio wider than the table",
     109,
     kBeam,
     {{1026, "V＞Vc=81.8kN;Asv/s=0.211; s(据ρsv,min)=  201.mm"}},
     {"the stirrups' spacing of Table 9.2.9"}},
    // h 300, V 20 ≤ 0.7 ft b h0: 200 mm, where detailing printed 300.
    {"beam's detailing spacing above the table",
     109,
     kLightBeam,
     {{1026, "V≤Vc,按构造配箍[箍筋最小直径= 6mm;最大间距=300.mm]"}},
     {"the stirrups' spacing of Table 9.2.9"}},
    {"beam's detailing spacing at the table",
     109,
     kLightBeam,
     {{1026, "V≤Vc,按构造配箍[箍筋最小直径= 6mm;最大间距=200.mm]"}},
     {}},
    // 110: s 500 at h 500, named; the same unnamed.
    {"check's spacing named", 110, kBeam, {{1015, "500"}, {1026, "箍筋间距超过表9.2.9最大间距"}}, {}},
    {"check's spacing unnamed", 110, kBeam, {{1015, "500"}, {1026, " Vu取Vcs和[V]较小值,Vu=144.26kN"}},
     {"the stirrups' spacing of Table 9.2.9"}},
    // 115 of h 800 in grade one: min(100, 800/4) = 100; 120 is wider.
    {"end zone wider than Table 11.3.6-2",
     115,
     "",
     {{1089, "800"}, {1053, "一级"}, {1026, "V＞Vc=81.3kN;箍筋φ10;肢数=2;s=120.;ρsv=0.523%"}},
     {"the end zone's stirrup spacing of Table 11.3.6-2"}},
    {"end zone in grade three at 150",
     115,
     "",
     {{1089, "800"}, {1053, "三级"}, {1026, "V＞Vc=81.3kN;箍筋φ10;肢数=2;s=150.;ρsv=0.419%"}},
     {}},
    // 601 of h 299 without shear: 200 mm; ties at 329 by ρsv,min; bars of 0.399 % × 250 ×
    // 299 = 298.3 mm² given 298.3.
    {"torsion ties wider than the table",
     601,
     kTorsion,
     {{1049, "AstL= 298.3mm^2,箍筋间距s= 329 mm"}},
     {"the ties' spacing of Table 9.2.9 (9.2.10)"}},
    // 604: 0.200 % × 400 × 600 = 480 mm² given 239.5, then named.
    {"torsion bars below ρtl,min",
     604,
     kBox,
     {{1028, "采用箍筋间距s=120mm;算得纵筋截面积AstL=239.5mm^2"}},
     {"the torsion bars of ρtl,min (9.2.5)"}},
    {"torsion bars below ρtl,min, named",
     604,
     kBox,
     {{1028, "采用箍筋间距s=120mm;算得纵筋截面积AstL=239.5mm^2"}, {1050, "ρtL=0.100%＜ρtL,min=0.200%不满足纵筋最小配筋率"}},
     {}},
    // 501 in grade one with bars of 20 mm: the dense zone min(6 × 20, 100) = 100 and outside
    // it 10 d = 200; ties at 160 and 210.
    {"column's ties of grade one beyond both zones",
     501,
     std::string(kColumn) + " 抗震等级= 1\n HDZ  2400. d10 s 160.; λv= 0.13 ρv=0.81%,Hj/B= 4.0,非加密区s=210.mm\n",
     {{1026, "Asv/s=0.794配3肢φ10＠160.ρv=0.81%"}},
     {"the dense zone's ties of Table 11.4.12-2", "the ties outside the dense zone of 11.4.18"}},
    // Without seismic design 9.3.2: min(400, 400, 15 × 20) = 300; 310 is wider.
    {"column's ties wider than 9.3.2",
     501,
     std::string(kColumn) + " 非抗震设计\n",
     {{1026, "Asv/s=0.273配3肢φ 6＠310.ρv=0.10%"}},
     {"the ties' spacing of 9.3.2"}},
    // A joint core in grade one with ties at 120 mm, where 11.6.8 takes the dense zone's 100;
    // in grade three 150.
    {"joint core's ties farther apart than the dense zone's",
     301,
     " 矩形b×h= 600× 600; Bb= 300; Hb= 500; C30; Fc= 14.3; Fyv= 270.;1级构造\n"
     " 4肢,d=10mm;s=120mm; λv= 0.12;ρv=0.80%,Vjmax=   1817.kN\n",
     {},
     {"the joint core's ties of Table 11.4.12-2 (11.6.8)"}},
    {"joint core's ties of grade three at 150",
     302,
     " C30; Fc= 14.3;Ft= 1.43;Fyv= 270.MPa,3级构造\n 4肢,箍筋截面积Asv=  314.0mm^2; Hbo= 460.0mm; 箍筋间距s= 150mm\n",
     {},
     {}},
    // 401 with bars of 14 mm: min(6 × 14, 100) = 84; ties at 100.
    {"grade-one column's ties beyond 6 d",
     401,
     " 箍筋肢数= 4; 箍直径10mm; 间距100mm; Asv/s= 3.14mm^2/mm; λv= 0.20; ρv= 1.20 %\n",
     {{1025, "4根20+ 8根14mm直径钢筋"}},
     {"the dense zone's ties of Table 11.4.12-2"}},
};

class SpacingRules : public testing::TestWithParam<SpacingCase> {};

TEST_P(SpacingRules, FindTheRulesMissed) {
  const SpacingCase& c = GetParam();
  detailing::Outcome out;
  detailing::spacing::compare(c.module, c.report, c.fields, out);
  std::vector<std::string> found;
  for (const detailing::Fault& f : out.faults) found.push_back(f.what);
  EXPECT_GT(out.compared, 0);
  EXPECT_EQ(found, c.faults);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpacingRules, testing::ValuesIn(kSpacingCases));

}  // namespace
}  // namespace zoq
