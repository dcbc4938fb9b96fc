// Modules 711 and 712, anchorage zones under tendon plates, from the menu item to their
// files: dialogs 145 and 146, the result line, the brief report, the book and the input
// data file against their golden files; the read-back checks and the dialogs.
#include "punching/anchorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"

namespace zoq::test::anchorage_test {
namespace {

constexpr int kRectangular = 40270;  // 711
constexpr int kCircular = 40273;     // 712

ModuleFiles files_of(int menu) {
  if (menu == kRectangular) return {"PC筋矩形局压计算.OUT", "zoq0711.tex", "zoq-0711.TXT"};
  return {"PC筋圆形局压计算.OUT", "zoq0712.tex", "zoq-0712.TXT"};
}

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The defaults: 200, 200, 300, two ducts of 50, C25, steel 300, φ6.5, mesh 200 × 300
// with 8 upright and 6 level bars, s 100, F 10. Concrete C30 3, C40 5, C80 13; steel
// 400 4; diameters 6.5 2, 8 3.
const GoldenCase kCases[] = {
    // Al 40000, Ab 60000, βl 1.2247, Aln 36073, [F] 852.9; the mesh 200 × 200 is no
    // larger than the plate and is not credited (6.6.3): Fu = 0.9 × 1.2247 × 14.3 × 36073
    // = 568.6 kN (917.8 with ρv 0.01992 and βcor 1.0).
    {"711-example", kRectangular, "pick 1035 3\nset 1042 6\nset 1086 200\nset 1057 6\nset 1007 500\n",
     {"1025: [F]=853.;Fu=569.kN,Acor≤Al间接钢筋不计入", " Aln=Al-n×π×(D/2)^2=   40000.- 2×3.1416×( 50/2)^2=    36073.mm^2",
      " Acor=    40000.≤Al=    40000.mm^2, 间接钢筋不计入"}},
    // Worked by hand (GB 50010 6.6.3-1): 711-example under Fl 700: Fu 568.6 kN of the
    // concrete alone < 700 ≤ [F] 852.9: not met, in the result line and the brief report too
    // (the book alone before).
    {"711-load-above-the-capacity", kRectangular, "pick 1035 3\nset 1042 6\nset 1086 200\nset 1057 6\nset 1007 700\n",
     {"1025: [F]=853.;Fu=569.kN,Acor≤Al间接钢筋不计入,不满足要求", " [F]=  852.9;Fu=  568.6kN,Fl>Fu,不满足要求"}},
    // N1 5 upright bars of 400, N2 7 level bars of 280 on a plate 300 × 250. Worked by hand
    // (GB 50010 6.6.3): the mesh, 280 wide, does not hold the plate of 300 and is not
    // counted: Al 75000, Ab 300 × 450 = 135000, βl 1.342, Aln = 75000 − 2827.4 = 72172.6,
    // [F] = 1.35 × 1.342 × 19.1 × 72172.6 = 2496.8, Fu = 0.9 × 1.342 × 19.1 × 72172.6 =
    // 1664.5 kN ≥ 1200 (it counted ρv = (7 × 280 + 5 × 400) × 50.3/(112000 × 60) = 0.0296
    // with βcor 1.22: 3358.5 kN).
    {"711-unequal-mesh", kRectangular,
     "set 1090 300\nset 1120 250\nset 1121 450\nset 1059 1\nset 1060 60\npick 1035 5\npick 1036 4\npick 1054 3\n"
     "set 1089 280\nset 1042 5\nset 1086 400\nset 1057 7\nset 1119 60\nset 1007 1200\n",
     {" 钢筋网L1×L2=  280×  400mm未包住局压面积b1×h1=  300×  250mm, 间接钢筋不计入",
      "1025: [F]=2497.;Fu=1665.kN,钢筋网未包住Al,间接钢筋不计入"}},
    // One plate of 200 and one duct of 50 in a zone 300 × 300: Al 31416, Aln 29452.5
    // (printed 29453.); Ab the circle of min(3D, b, h) = 300 (6.6.2), 70686, βl 1.5 (the
    // zone 90000 gave 1.6926); βcor √(62500/31416) = 1.4105, ρv = 2500 × 5 × 33.2/(62500 ×
    // 80) = 0.0166: [F] = 1.35 × 1.5 × 14.3 × 29452.5 = 852.9, Fu = 0.9 × (1.5 × 14.3 + 2 ×
    // 0.0166 × 1.4105 × 270) × 29452.5 = 903.7 (962.4 and 976.7 before).
    {"712-one-plate", kCircular,
     "set 1120 300\nset 1121 300\nset 1059 1\npick 1035 3\nset 1089 250\nset 1042 5\nset 1086 250\nset 1057 5\n"
     "set 1119 80\nset 1007 600\n",
     {" Al=nπ×D^2/4=1×3.1416× 200^2/4=    31416.mm^2", "=    29453.mm^2", "1025: [F]=853.;Fu=904.kN"}},
    // Two plates and two ducts on b 400, h 500: both areas double, Al 62832, Aln 58905.
    // Each plate has 200 of the zone's width, its own diameter: Ab reaches no further than
    // the plates (6.6.2), Ab = Al, βl 1 (the zone 200000 gave 1.7841): [F] = 1.35 × 14.3 ×
    // 58905 = 1137.2 kN; the mesh 400 × 250 is held to Ab, βcor 1, ρv 0.013488: Fu = 0.9 ×
    // (14.3 + 2 × 0.013488 × 270) × 58905 = 1144.2 kN.
    {"712-two-plates", kCircular,
     "set 1120 400\nset 1121 500\npick 1035 3\nset 1089 400\nset 1042 5\nset 1086 250\nset 1057 5\nset 1119 80\n"
     "set 1007 1000\n",
     {" Al=nπ×D^2/4=2×3.1416× 200^2/4=    62832.mm^2", "=    58905.mm^2",
      "1025: [F]=1137.;Fu=1144.kN,两向比1.60>1.5,不满足第6.6.3条"}},
    // Worked by hand (GB 50010 6.6.3-1): 712-one-plate with the meshes at 150 under Fl 800.
    // [F] = 852.9 kN; ρv = 2500 × 5 × 33.2/(62500 × 150) = 0.008853, βcor 1.4105: Fu = 0.9 ×
    // (1.5 × 14.3 + 2 × 0.008853 × 1.4105 × 270) × 29452.5 = 747.3 kN < 800 ≤ [F]: not met,
    // in the result line and the brief report too.
    {"712-load-above-the-capacity", kCircular,
     "set 1120 300\nset 1121 300\nset 1059 1\npick 1035 3\nset 1089 250\nset 1042 5\nset 1086 250\nset 1057 5\n"
     "set 1119 150\nset 1007 800\n",
     {"1025: [F]=853.;Fu=747.kN,间距s=150mm>80mm,不满足第6.6.3条,不满足要求", " [F]=  852.9;Fu=  747.3kN,Fl>Fu,不满足要求",
      " 间接钢筋间距s=150mm,不满足第6.6.3条方格网式间接钢筋的间距宜取30mm~80mm的要求"}},
    // C80: α 0.85, βc 0.7999, fc 35.9: [F] 1712.7; Acor 50000 is 1.25 Al exactly, so βcor
    // = 1.0 (6.6.3, 不大于); ρv 0.02125, Fu 1458.5 (1495.8 with √1.25).
    {"711-c80", kRectangular, "pick 1035 13\nset 1086 250\nset 1007 800\n", {"1.35×0.80×", "+2×0.85×", "×1.00×270.)"}},
    // Worked by hand: a plate 200 × 200 in a zone 200 × 400 with one duct of 40, C30, a
    // mesh 200 × 250 of φ8@50 of grade 300 (five bars each way), Fl 1000. Al = 40000, Ab =
    // 80000, βl = 1.4142, Aln = 40000 − 1256.6 = 38743.4, [F] = 1.35 × 1.4142 × 14.3 ×
    // 38743.4 = 1057.7 kN; ρv = (5 × 200 + 5 × 250) × 50.3/(50000 × 50) = 0.04527; Acor =
    // 50000 is 1.25 Al exactly, so βcor = 1.0 (6.6.3, 不大于): Fu = 0.9 × (1.4142 × 14.3 +
    // 2 × 0.04527 × 1.0 × 270) × 38743.4 = 1557.6 kN. It took βcor = √1.25: 1658.2 kN.
    {"711-core-at-1-25-al", kRectangular,
     "set 1121 400\nset 1059 1\nset 1060 40\npick 1035 3\npick 1054 3\nset 1089 200\nset 1042 5\nset 1086 250\n"
     "set 1057 5\nset 1119 50\nset 1007 1000\n",
     {" βcor=√(Acor/Al)=√(   50000./   40000.)= 1.12", "+2×1.00× 0.0453×1.00×270.)×", "1025: [F]=1058.;Fu=1558.kN"}},
    // Worked by hand: a plate 200 × 200 in a zone 200 × 400 with one duct of 40, C40, a
    // mesh 200 × 300 of φ6.5@170 (three bars each way), Fl 1000. Aln = 38743.4, βl =
    // 1.4142, [F] = 1.35 × 1.4142 × 19.1 × 38743.4 = 1412.8 kN; ρv = (3 × 200 + 3 × 300)
    // × 33.2/(60000 × 170) = 0.00488 < 0.5 % (10.3.8, 不应小于): the meshes are not
    // counted, Fu = 0.9 × 1.4142 × 19.1 × 38743.4 = 941.9 kN < 1000, which fails. It
    // credited them (βcor 1.2247): Fu 1054.5 kN and "满足要求" beside the line on 10.3.8.
    {"711-mesh-below-half-percent", kRectangular,
     "set 1121 400\nset 1059 1\nset 1060 40\npick 1035 5\nset 1089 200\nset 1042 3\nset 1086 300\nset 1057 3\n"
     "set 1119 170\nset 1007 1000\n",
     {"ρv<0.5%,不满足第10.3.8条锚固区间接钢筋体积配筋率不应小于0.5%的要求,间接钢筋不计入",
      "1025: [F]=1413.;Fu=942.kN,ρv<0.5%不满足第10.3.8条,间接钢筋不计入"}},
    // Worked by hand: a plate 200 × 200 in a zone 200 × 300 with one duct of 50, C30, a
    // mesh 180 × 200 of φ6.5@50 (6 bars each way), Fl 800. Al = 40000, Ab = 60000, βl =
    // 1.2247, Aln = 40000 − 1963.5 = 38036.5, [F] = 1.35 × 1.2247 × 14.3 × 38036.5 =
    // 899.3 kN; Acor = 36000 is not larger than Al, so the mesh is not credited (6.6.3):
    // Fu = 0.9 × 1.2247 × 14.3 × 38036.5 = 599.5 kN < 800, which fails. It gave ρv =
    // (6 × 180 + 6 × 200) × 33.2/(36000 × 50) = 0.04205, βcor 1.0 and Fu 1376.9 kN, a pass.
    {"711-core-within-plate", kRectangular,
     "set 1059 1\npick 1035 3\nset 1089 180\nset 1042 6\nset 1086 200\nset 1057 6\nset 1119 50\nset 1007 800\n",
     {" Acor=    36000.≤Al=    40000.mm^2, 间接钢筋不计入", " [F]=  899.3;Fu=  599.5kN",
      "1025: [F]=899.;Fu=600.kN,Acor≤Al间接钢筋不计入"}},
    // Worked by hand: the zone above with a mesh 200 × 300 of two bars each way at 150,
    // Fl 600. Acor = 60000 > Al, ρv = (2 × 200 + 2 × 300) × 33.2/(60000 × 150) = 0.00369,
    // below the 0.5 % that 10.3.8 asks under a tendon's plate: the meshes are not counted,
    // Fu = 0.9 × 1.2247 × 14.3 × 38036.5 = 599.5 kN < 600, which fails (crediting them,
    // with βcor 1.2247, gave 683.1 kN).
    {"711-sparse-mesh", kRectangular,
     "set 1059 1\npick 1035 3\nset 1042 2\nset 1057 2\nset 1119 150\nset 1007 600\n",
     {" =[( 2×  200+ 2×  300)× 33.2]/[      60000.×150]=  0.0037", " [F]=  899.3;Fu=  599.5kN",
      "1025: [F]=899.;Fu=600.kN,ρv<0.5%不满足第10.3.8条,间接钢筋不计入"}},
    // Worked by hand (GB 50010 6.6.1-1): FL 2000 above [F] 852.9: Fu 996.3 still written,
    // no summary line; the brief report says the limit not met (the book and the result
    // alone before).
    {"711-beyond-limit", kRectangular, "pick 1035 3\nset 1007 2000\n",
     {"1025: Fl>[F]不满足截面限制条件要求", " Fl=  2000.0kN>[F],不满足截面限制条件要求"}},
    // Worked by hand (GB 50010 6.6.1-1 with 10.3.8): 711-sparse-mesh under Fl 1000, above
    // [F] 899.3 kN: the result says the limit and, as the brief report and the book do, that
    // the meshes' ρv 0.0037 < 0.5 % is not met (it said the limit alone).
    {"711-beyond-limit-sparse-mesh", kRectangular,
     "set 1059 1\npick 1035 3\nset 1042 2\nset 1057 2\nset 1119 150\nset 1007 1000\n",
     {"1025: Fl>[F]不满足截面限制条件要求,ρv<0.5%不满足第10.3.8条,间接钢筋不计入"}},
    // Worked by hand (GB 50010 6.6.2): a plate 200 × 200 in a zone 200 × 1400 with one duct
    // of 40, C30, the mesh 200 × 300 of four bars φ6.5 each way at 50, Fl 1500. Ab reaches
    // beyond the plate by no more than its shorter side, 200: Ab = 200 × (200 + 400) =
    // 120000, βl = √3 = 1.732; Aln = 40000 − 1256.6 = 38743.4, [F] = 1.35 × 1.732 × 14.3 ×
    // 38743.4 = 1295.5 kN < 1500: the section limit is not met. It took Ab = 280000: βl
    // 2.65, [F] 1978.9 kN, Fu 1829.7 kN and no verdict.
    {"711-zone-beyond-the-reach", kRectangular,
     "set 1121 1400\nset 1059 1\nset 1060 40\npick 1035 3\nset 1042 4\nset 1057 4\nset 1119 50\nset 1007 1500\n",
     {"1025: Fl>[F]不满足截面限制条件要求", " βl=√(Ab/Al)=√(  120000./   40000.)= 1.73",
      " [F]=1.35×βc×βl×Fc×Aln=1.35×1.00×1.73×14.3×   38743.= 1295.5kN"}},
    // Worked by hand (GB 50010 6.6.2): one plate of 200 in a zone 1000 × 1000 with a duct of
    // 50, C30, a mesh 250 × 250 of five bars φ6.5 each way at 50, Fl 1800. Ab is the circle
    // of D + 2e = min(3D, b, h) = 600: 3.1416 × 600²/4 = 282744, βl = 3.0; Aln = 31416 −
    // 1963.5 = 29452.5, [F] = 1.35 × 3.0 × 14.3 × 29452.5 = 1705.7 kN < 1800: not met. It
    // took Ab = 10⁶: βl 5.64, [F] 3207.9 kN, a pass.
    {"712-zone-beyond-the-reach", kCircular,
     "set 1120 1000\nset 1121 1000\nset 1059 1\npick 1035 3\nset 1089 250\nset 1042 5\nset 1086 250\nset 1057 5\n"
     "set 1119 50\nset 1007 1800\n",
     {"1025: Fl>[F]不满足截面限制条件要求", " βl=√(Ab/Al)=√(  282744./   31416.)= 3.00",
      " [F]=1.35×βc×βl×Fc×Aln=1.35×1.00×3.00×14.3×   29453.= 1705.7kN"}},
    // Worked by hand (GB 50010 6.6.3, 6.6.1-1, 4.1.2): the defaults in C25 (two ducts of 50)
    // with a mesh 200 × 300 of 8 upright and 3 level bars φ6.5 at 90, Fl 800. Al 40000,
    // Ab 60000, βl 1.2247, Aln 36073, [F] = 1.35 × 1.2247 × 11.9 × 36073 = 709.8 kN < 800:
    // the section limit fails. Acor 60000 > Al, ρv = (3 × 200 + 8 × 300) × 33.2/(60000 ×
    // 90) = 0.01844 ≥ 0.5 %: the meshes count, and miss 6.6.3 twice: the ways (8/200)/
    // (3/300) = 4.00 apart, more than 1.5, and s 90 > 80 mm. The result says both, without
    // their figures, which its 95 bytes would not hold beside the limit and 4.1.2 (it
    // said the limit and 4.1.2 alone, the brief report and the book a reminder).
    {"711-mesh-off-the-rules", kRectangular,
     "pick 1035 2\nset 1089 200\nset 1042 8\nset 1086 300\nset 1057 3\nset 1119 90\nset 1007 800\n",
     {"1025: Fl>[F]不满足截面限制条件要求,两向比>1.5,间距>80mm,不满足第6.6.3条,C25<C30不符合第4.1.2条",
      " 钢筋网两方向单位长度内钢筋截面面积之比= 4.00>1.5,不满足第6.6.3条宜不大于1.5的要求;间接钢筋仍按式(6.6.3-2)全部计入",
      " 间接钢筋间距s= 90mm,不满足第6.6.3条方格网式间接钢筋的间距宜取30mm~80mm的要求",
      " =[( 3×  200+ 8×  300)× 33.2]/[      60000.× 90]=  0.0184"}},
    // Worked by hand (GB 50010 6.6.3: the core concentric with the loaded area, holding
    // it): a plate 200 × 200 in a zone 200 × 600 with one duct of 50, C35 (fc 16.7), a
    // mesh of φ8 (50.3 mm²) of grade 300 at 60, 150 wide (narrower than the plate) and 400
    // high, three upright and eight level bars, Fl 1200. Al = 40000, Ab = 200 × (200 + 2 ×
    // 200) = 120000, βl = √3 = 1.732; Aln = 40000 − 1963.5 = 38036.5; [F] = 1.35 × 1.732 ×
    // 16.7 × 38036.5 = 1485.3 kN; Acor = 60000 > Al, but the mesh does not hold the plate
    // and is not counted: Fu = 0.9 × 1.732 × 16.7 × 38036.5 = 990.2 kN < 1200, not met. It
    // counted the mesh, ρv = (8 × 150 + 3 × 400) × 50.3/(60000 × 60) = 0.03353, βcor =
    // 1.2247: Fu 1749.4 kN, a pass.
    {"711-mesh-narrower-than-the-plate", kRectangular,
     "set 1121 600\nset 1059 1\npick 1035 4\npick 1054 3\nset 1089 150\nset 1042 3\nset 1086 400\nset 1057 8\n"
     "set 1119 60\nset 1007 1200\n",
     {" 钢筋网L1×L2=  150×  400mm未包住局压面积b1×h1=  200×  200mm, 间接钢筋不计入", " [F]= 1485.3;Fu=  990.2kN,Fl>Fu,不满足要求",
      "1025: [F]=1485.;Fu=990.kN,钢筋网未包住Al,间接钢筋不计入,不满足要求"}},
    // Worked by hand (GB 50010 6.6.3): one plate of 200 with a duct of 50 in a zone 600 ×
    // 600, C35, the mesh above (150 × 400), Fl 1500. Al = 31416, Ab the circle of min(3D,
    // b, h) = 600: 282744, βl = 3.0; Aln = 31416 − 1963.5 = 29452.5; [F] = 1.35 × 3.0 ×
    // 16.7 × 29452.5 = 1992.0 kN; the mesh, 150 wide, does not hold the plate of 200: Fu =
    // 0.9 × 3.0 × 16.7 × 29452.5 = 1328.0 kN < 1500, not met (it printed
    // "[F]=1992.;Fu=1991.kN" and no verdict).
    {"712-mesh-narrower-than-the-plate", kCircular,
     "set 1120 600\nset 1121 600\nset 1059 1\npick 1035 4\npick 1054 3\nset 1089 150\nset 1042 3\nset 1086 400\n"
     "set 1057 8\nset 1119 60\nset 1007 1500\n",
     {" 钢筋网L1×L2=  150×  400mm未包住局压面积nD×D=  200×  200mm, 间接钢筋不计入", " [F]= 1992.0;Fu= 1328.0kN,Fl>Fu,不满足要求",
      "1025: [F]=1992.;Fu=1328.kN,钢筋网未包住Al,间接钢筋不计入,不满足要求"}},
    // Worked by hand (GB 50010 4.1.2): 711-example in C25 under Fl 400: [F] = 1.35 × 1.2247
    // × 11.9 × 36073 = 709.8 kN, Fu = 0.9 × 1.2247 × 11.9 × 36073 = 473.2 kN ≥ 400; the
    // prestressed concrete below C30 is not met, in the result and both files (the box
    // informed and nothing more was said).
    {"711-concrete-c25", kRectangular, "pick 1035 2\nset 1042 6\nset 1086 200\nset 1057 6\nset 1007 400\n",
     {"1025: [F]=710.;Fu=473.kN,Acor≤Al间接钢筋不计入,C25<C30不符合第4.1.2条",
      " 混凝土C25<C30,不符合第4.1.2条:预应力混凝土结构的混凝土强度等级不应低于C30"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(Script().menu(c.menu).raw(c.fields).button(dlg145::kCalculate).print(dlg::kResult)
                                   .print(dlg145::kReport));
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("punching", c.name), files_of(c.menu));
}
ZOQ_GOLDEN_CASES(Anchorage, "punching", kCases, golden_run);

const ReadBackCase kInputCases[] = {
    // Mended defaults: a fresh dialog calculates, in C30 (GB 50010 4.1.2); C25 is
    // calculated after the box that only informs, and the result says the rule.
    {"the defaults", kRectangular, "", {}, true},
    {"C25 only informs", kRectangular, "pick 1035 2\n", {"message: 错误！: 预应力混凝土结构构件，混凝土强度等级不能低于C30 ！"},
     true},
    {"three ducts", kRectangular, "set 1059 3\n", {"message: 错误！: 预应力筋孔数大于2 ！"}, false},
    {"no duct", kRectangular, "set 1059 0\n", {"message: 错误！: 预应力筋孔数小于1 ！"}, false},
    {"h2 below h1", kRectangular, "set 1121 150\n", {"message: 错误！: h2不能小于h1 ！"}, false},
    {"mesh wider than b1", kRectangular, "set 1089 250\n", {"message: 错误！: 横向间接钢筋长度不得大于b ！"}, false},
    {"mesh higher than h2", kRectangular, "set 1086 350\n", {"message: 错误！: 竖向间接钢筋长度不得大于h2 ！"}, false},
    {"712 mesh limited by b, not by D", kCircular, "set 1120 400\nset 1121 400\nset 1089 350\n", {}, true},
    {"712 mesh wider than b", kCircular, "set 1089 250\n", {"message: 错误！: 横向间接钢筋长度不得大于b ！"}, false},
    {"ducts as large as the plate", kRectangular, "set 1060 160\n",
     {"message: 错误！: 预应力筋孔道面积不能大于或等于局压面积 ！"}, false},
    // A duct as wide as a circular plate leaves no bearing area (不能…等于); a millimetre
    // narrower leaves some.
    {"712 duct as wide as the plate", kCircular, "set 1059 1\nset 1060 200\n",
     {"message: 错误！: 预应力筋孔道面积不能大于或等于局压面积 ！"}, false},
    {"712 duct a millimetre narrower than the plate", kCircular, "set 1059 1\nset 1060 199\n", {}, true},
    {"mesh of no width", kRectangular, "set 1089 0\n", {"message: 错误！: 横向间接钢筋长度不能≤ 0 ！"}, false},
    {"spacing of zero", kRectangular, "set 1119 0\n", {"message: 错误！: 箍筋间距不能是 0 ！"}, false},
    {"blank load", kRectangular, "set 1007\n", {"message: 错误！: 压力F不能≤ 0 ！"}, false},
    {"load that the file keeps as 0.00", kRectangular, "pick 1035 3\nset 1007 0.001\n",
     {"message: 错误！: 压力F太小 ！"}, false},
    // The lines write sizes in four digits, the duct and the spacing in three and a count
    // of bars in two.
    {"b1 of 10 m", kRectangular, "pick 1035 3\nset 1090 10000\n", {"message: 错误！: 输入的 b1 不能大于允许值 9999 mm！"}, false},
    {"h2 of 10 m", kRectangular, "pick 1035 3\nset 1121 10000\n", {"message: 错误！: 输入的 h2 不能大于允许值 9999 mm！"}, false},
    {"duct of 1 m", kRectangular, "pick 1035 3\nset 1060 1000\n", {"message: 错误！: 预应力筋孔直径不能大于 999 mm ！"}, false},
    {"100 level bars", kRectangular, "pick 1035 3\nset 1057 100\n", {"message: 错误！: 钢筋根数不能大于 99 ！"}, false},
    {"spacing of 1 m", kRectangular, "pick 1035 3\nset 1119 1000\n", {"message: 错误！: 箍筋间距不能大于 999 mm！"}, false},
    {"steel 400 in C20", kRectangular, "pick 1035 1\npick 1036 4\n", {"message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(Script().menu(c.menu).raw(c.fields).button(dlg145::kCalculate).print(dlg::kResult));
  // The C30 notice comes with every case on C25; it only informs.
  expect_read_back(run, c.messages, c.calculated, files_of(c.menu).input, 0, "message: 错误！: 输入");
}
ZOQ_READ_BACK_CASES(Anchorage, kInputCases, check_read_back);

// The capacity of a zone by GB 50010 6.6.3, worked here from the clause: Al the plate
// b1 × h1 (711) or n circles of diameter D (712, π as the module takes it, 3.1416); Ab of
// 6.6.2, concentric with Al and beyond it by no more than its shorter side: b1 × min(h2,
// h1 + 2 min(b1, h1)) (711), n circles of D + 2e = min(3D, b/n, h) (712, each plate its
// share of the zone), the zone b h where the plates do not fit it; βl = √(Ab/Al), Aln =
// Al less the ducts; a mesh core Acor = l1 l2 not
// larger than Al takes no indirect term, Fu = 0.9 βc βl fc Aln; nor do meshes whose ρv
// of 6.6.3-2 (the n2 level bars l1 long, the n1 upright bars l2) is below the 0.5 % that
// 10.3.8 asks under a tendon's plate (not less: 0.5 % counts); else 0.9(βc βl fc + 2α ρv
// βcor fyv) Aln with βcor = √(Acor/Al), Acor held to Ab, and 1 up to 1.25 Al (not more:
// 1.25 Al takes 1). A mesh counts only where it holds the loaded area within it, the two
// concentric (6.6.3): 711's plate b1 × h1, 712's n plates side by side across the zone, n D
// wide and D high; a millimetre narrower or lower and its bars are not counted. C30, grade
// 300; bars φ6.5 unless the case says 10.
struct ZoneCase {
  const char* name;
  int module;
  int b, h, h2, ducts, duct;
  int l1, n1, l2, n2, s;
  int bar = 7;
};

const ZoneCase kZoneCases[] = {
    {"711 core below the plate", 711, 200, 200, 300, 1, 50, 180, 6, 200, 6, 50},
    {"711 core equal to the plate", 711, 200, 200, 300, 2, 50, 200, 6, 200, 6, 100},
    {"711 core just larger", 711, 200, 200, 300, 2, 50, 200, 6, 210, 6, 100},
    {"711 core beyond 1.25 Al", 711, 200, 200, 300, 2, 50, 200, 6, 300, 8, 100},
    {"711 ratio just below 0.5 %", 711, 200, 200, 300, 1, 50, 200, 2, 300, 2, 120},
    {"711 ratio just above 0.5 %", 711, 200, 200, 300, 1, 50, 200, 2, 300, 2, 110},
    {"712 core below two plates", 712, 200, 400, 500, 2, 50, 300, 5, 200, 5, 80},
    {"712 core above one plate", 712, 200, 300, 300, 1, 50, 250, 5, 250, 5, 80},
    {"712 sparse mesh above one plate", 712, 200, 300, 300, 1, 50, 250, 2, 250, 2, 180},
    // Acor against 1.25 Al: 200 × 250 on a plate 200 × 200; 170 × 231 = 39270 on one
    // circle of 200, 1.25 × 3.1416/4 × 200², whose meshes, narrower than the plate, are not
    // counted (6.6.3): a mesh that holds a circle of D has at least D² > 1.25 π D²/4, so
    // that 712 never reaches the rule of a small core.
    {"711 core a row below 1.25 Al", 711, 200, 200, 300, 1, 50, 200, 5, 249, 5, 60},
    {"711 core at 1.25 Al", 711, 200, 200, 300, 1, 50, 200, 5, 250, 5, 60},
    {"711 core a row above 1.25 Al", 711, 200, 200, 300, 1, 50, 200, 5, 251, 5, 60},
    {"712 core a millimetre below 1.25 Al, narrower than the plate", 712, 200, 300, 300, 1, 50, 170, 5, 230, 5, 60},
    {"712 core at 1.25 Al, narrower than the plate", 712, 200, 300, 300, 1, 50, 170, 5, 231, 5, 60},
    {"712 core a millimetre above 1.25 Al, narrower than the plate", 712, 200, 300, 300, 1, 50, 171, 5, 231, 5, 60},
    // ρv against 0.5 % with bars φ10 (78.5 mm², exact in single precision): 711 (3 × 200
    // + 2 × 300) × 78.5/(60000 × 314) and 712 (3 × 250 + 2 × 250) × 78.5/(62500 × 314) are
    // 0.005 exactly; a spacing of 315 is below, 313 above.
    {"711 ratio below 0.5 %", 711, 200, 200, 300, 1, 50, 200, 2, 300, 3, 315, 10},
    {"711 ratio at 0.5 %", 711, 200, 200, 300, 1, 50, 200, 2, 300, 3, 314, 10},
    {"711 ratio above 0.5 %", 711, 200, 200, 300, 1, 50, 200, 2, 300, 3, 313, 10},
    {"712 ratio below 0.5 %", 712, 200, 300, 300, 1, 50, 250, 2, 250, 3, 315, 10},
    {"712 ratio at 0.5 %", 712, 200, 300, 300, 1, 50, 250, 2, 250, 3, 314, 10},
    {"712 ratio above 0.5 %", 712, 200, 300, 300, 1, 50, 250, 2, 250, 3, 313, 10},
    // The mesh against the plate, a millimetre either side: 711's mesh is at most b1 wide
    // (the dialog refuses a wider one), so that one lower than h1 has no more area than the
    // plate; 712's is held to the zone's width b.
    {"711 mesh a millimetre narrower than the plate", 711, 200, 200, 400, 1, 50, 199, 5, 400, 5, 60},
    {"711 mesh as wide as the plate", 711, 200, 200, 400, 1, 50, 200, 5, 400, 5, 60},
    {"711 mesh a millimetre higher than the plate", 711, 200, 300, 400, 1, 50, 200, 5, 301, 5, 60},
    {"712 mesh a millimetre narrower than the plate", 712, 200, 600, 600, 1, 50, 199, 5, 400, 5, 60},
    {"712 mesh as wide as the plate", 712, 200, 600, 600, 1, 50, 200, 5, 400, 5, 60},
    {"712 mesh a millimetre wider than the plate", 712, 200, 600, 600, 1, 50, 201, 5, 400, 5, 60},
    {"712 mesh a millimetre lower than the plate", 712, 200, 600, 600, 1, 50, 400, 5, 199, 5, 60},
    {"712 mesh a millimetre higher than the plate", 712, 200, 600, 600, 1, 50, 400, 5, 201, 5, 60},
    {"712 mesh a millimetre narrower than two plates", 712, 200, 600, 600, 2, 50, 399, 5, 300, 5, 60},
    {"712 mesh as wide as two plates", 712, 200, 600, 600, 2, 50, 400, 5, 300, 5, 60},
    {"712 mesh a millimetre wider than two plates", 712, 200, 600, 600, 2, 50, 401, 5, 300, 5, 60},
};

struct ZoneExpected {
  bool credited, enough;
  double fu;  // kN
  bool around = true;  // the mesh holds the loaded area within it
};

ZoneExpected zone_by_the_clause(const ZoneCase& c) {
  // The areas in mm² × 4 × 10⁴, whole numbers, where the boundaries are compared (a
  // circle's diameter may end in half a millimetre).
  const long long al4 = c.module == 711 ? 40000LL * c.b * c.h : 7854LL * c.ducts * (2 * c.b) * (2 * c.b);
  long long ab4 = 0;
  if (c.module == 711) {
    ab4 = 40000LL * c.b * std::min(c.h2, c.h + 2 * std::min(c.b, c.h));
  } else {
    const long long twice = std::min({6LL * c.b, 2LL * c.h / c.ducts, 2LL * c.h2});  // 2(D + 2e)
    ab4 = std::min(40000LL * c.h * c.h2, twice >= 2LL * c.b ? 7854LL * c.ducts * twice * twice : al4);
  }
  const long long acor4 = 40000LL * c.l1 * c.l2;
  const double fc = 14.3, fy = 270.0, as1 = c.bar == 10 ? 78.5 : 33.2;  // C30, grade 300
  const double al = al4 / 4.0e4, ab = ab4 / 4.0e4, acor = acor4 / 4.0e4;
  const double aln = al - c.ducts * 0.7854 * c.duct * c.duct;
  const double beta_l = std::sqrt(ab / al);
  const double plain = 0.9 * beta_l * fc * aln / 1000.0;
  if (acor4 <= al4) return {false, true, plain};
  const bool around = c.module == 711 ? c.l1 >= c.b && c.l2 >= c.h : c.l1 >= c.ducts * c.b && c.l2 >= c.b;
  if (!around) return {true, true, plain, false};
  // ρv ≥ 0.005: bars × As1 ≥ 0.005 Acor s, As1 in tenths of a mm².
  const long long bars = static_cast<long long>(c.n2) * c.l1 + static_cast<long long>(c.n1) * c.l2;
  if (200 * bars * std::lround(as1 * 10.0) < 10LL * c.l1 * c.l2 * c.s) return {true, false, plain};
  const double rho = bars * as1 / (acor * c.s);
  const long long core4 = std::min(acor4, ab4);
  const double beta_cor = 4 * core4 <= 5 * al4 ? 1.0 : std::sqrt(core4 / double(al4));
  return {true, true, 0.9 * (beta_l * fc + 2.0 * rho * beta_cor * fy) * aln / 1000.0};
}

void check_zone(const ZoneCase& c) {
  const ZoneExpected e = zone_by_the_clause(c);
  const int menu = c.module == 711 ? kRectangular : kCircular;
  ProgramRun run = run_in_process(Script()
                                      .menu(menu)
                                      .set(dlg145::kB, c.b)
                                      .set(dlg145::kH, c.h)
                                      .set(dlg145::kH2, c.h2)
                                      .set(dlg145::kDucts, c.ducts)
                                      .set(dlg145::kDuct, c.duct)
                                      .pick(dlg145::kConcrete, 3)
                                      .pick(dlg145::kDiameter, c.bar == 10 ? 4 : 2)
                                      .set(dlg145::kLength1, c.l1)
                                      .set(dlg145::kCount1, c.n1)
                                      .set(dlg145::kLength2, c.l2)
                                      .set(dlg145::kCount2, c.n2)
                                      .set(dlg145::kSpacing, c.s)
                                      .set(dlg145::kLoad, "100")
                                      .button(dlg145::kCalculate)
                                      .print(dlg::kResult));
  const std::string report = from_gbk(read_bytes(run.file(files_of(menu).report)));
  const size_t at = report.find(";Fu=");
  ASSERT_NE(at, std::string::npos) << report;
  EXPECT_NEAR(std::strtod(report.c_str() + at + 4, nullptr), e.fu, 0.05 + 2e-4 * e.fu) << report;
  EXPECT_EQ(has(run.transcript, "Acor≤Al间接钢筋不计入"), !e.credited) << run.transcript;
  EXPECT_EQ(has(run.transcript, "ρv<0.5%不满足第10.3.8条,间接钢筋不计入"), !e.enough) << run.transcript;
  EXPECT_EQ(has(run.transcript, "钢筋网未包住Al,间接钢筋不计入"), !e.around) << run.transcript;
}
ZOQ_CASE_TESTS(AnchorageZone, MeshCreditedAsTheClausesAsk, kZoneCases, check_zone);

// GB 50010 6.6.2: the distribution area Ab is concentric with the loaded area and reaches
// beyond it on each side by no more than its shorter side (a circle's diameter), worked
// here from the clause at that reach and a millimetre either side of it, for the
// anchorage zones and, alongside, the local compression of 707-710 at their edge
// distances of 180, 200 and 220 mm (list positions 12, 13, 14): a rectangle b × h (707,
// 709) reaches min(b, h, e) each way, a circle d (708, 710) min(d, e); 711's plate spans
// the zone's width b1 and reaches min(b1, h1) up and down, h2 at most; 712's plates take
// circles of min(3D, b/n, h), each plate its share of the zone. π is 3.1416. The Ab read
// back is the one of βl = √(Ab/Al).
struct CapCase {
  const char* name;
  int menu;
  int b, h, h2_or_edge;  // 707-710: the four edge distances' list position; 711, 712: h2
  int plates = 1;        // 712
};

constexpr int kMesh707 = 40176, kSpiral708 = 40178, kPlain709 = 40228, kPlain710 = 40225;

const CapCase kCapCases[] = {
    {"711 a millimetre within the reach", kRectangular, 200, 200, 599},
    {"711 at the reach", kRectangular, 200, 200, 600},
    {"711 a millimetre beyond the reach", kRectangular, 200, 200, 601},
    {"712 one plate a millimetre within", kCircular, 200, 599, 599},
    {"712 one plate at the reach", kCircular, 200, 600, 600},
    {"712 one plate a millimetre beyond", kCircular, 200, 601, 601},
    {"712 two plates a millimetre within", kCircular, 200, 1199, 1199, 2},
    {"712 two plates at the reach", kCircular, 200, 1200, 1200, 2},
    {"712 two plates a millimetre beyond", kCircular, 200, 1201, 1201, 2},
    {"709 within the reach", kPlain709, 200, 200, 12},
    {"709 at the reach", kPlain709, 200, 200, 13},
    {"709 beyond the reach", kPlain709, 200, 200, 14},
    {"710 within the reach", kPlain710, 200, 0, 12},
    {"710 at the reach", kPlain710, 200, 0, 13},
    {"710 beyond the reach", kPlain710, 200, 0, 14},
    {"707 beyond the reach", kMesh707, 200, 200, 14},
    {"708 beyond the reach", kSpiral708, 200, 300, 14},
};

double ab_by_the_clause(const CapCase& c) {
  const int edge = c.h2_or_edge == 12 ? 180 : c.h2_or_edge == 13 ? 200 : 220;
  if (c.menu == kMesh707 || c.menu == kPlain709) {
    const int reach = std::min({c.b, c.h, edge});
    return double(c.b + 2 * reach) * (c.h + 2 * reach);
  }
  if (c.menu == kSpiral708 || c.menu == kPlain710) {
    const double d = c.b + 2 * std::min(c.b, edge);
    return 3.1416 * d * d / 4.0;
  }
  if (c.menu == kRectangular) return double(c.b) * std::min(c.h2_or_edge, c.h + 2 * std::min(c.b, c.h));
  const double d = std::min({3.0 * c.b, double(c.h) / c.plates, double(c.h2_or_edge)});
  return std::min(double(c.h) * c.h2_or_edge, c.plates * 3.1416 * d * d / 4.0);
}

void check_cap(const CapCase& c) {
  Script s;
  s.menu(c.menu).raw("pick 1035 3\n");
  if (c.menu == kRectangular || c.menu == kCircular) {
    s.set(dlg145::kB, c.b).set(dlg145::kH, c.h).set(dlg145::kH2, c.h2_or_edge).set(dlg145::kDucts, c.plates);
    s.set(dlg145::kLength1, 150).set(dlg145::kLength2, 200).set(dlg145::kLoad, "100");
  } else {
    s.set(1090, c.b);
    if (c.menu != kPlain710) s.set(1120, c.h);
    for (int id : {1037, 1039, 1040, 1051}) s.pick(id, c.h2_or_edge);
    s.set(1007, "100");
  }
  ProgramRun run = run_in_process(s.button(dlg145::kCalculate));
  const ModuleFiles files = c.menu == kRectangular || c.menu == kCircular ? files_of(c.menu)
                            : c.menu == kMesh707                          ? ModuleFiles{"矩形面积局压计算.OUT", "", ""}
                            : c.menu == kSpiral708                        ? ModuleFiles{"圆形面积局压计算.OUT", "", ""}
                            : c.menu == kPlain709                         ? ModuleFiles{"素砼矩形局部受压.OUT", "", ""}
                                                                          : ModuleFiles{"素砼圆形局部受压.OUT", "", ""};
  const std::string report = from_gbk(read_bytes(run.file(files.report)));
  const size_t at = report.find("βl=√(Ab/Al)=√(");
  ASSERT_NE(at, std::string::npos) << report;
  const double expected = ab_by_the_clause(c);
  EXPECT_NEAR(std::strtod(report.c_str() + at + std::string("βl=√(Ab/Al)=√(").size(), nullptr), expected,
              0.5 + 1e-6 * expected)
      << report;
}
ZOQ_CASE_TESTS(AnchorageCap, TheDistributionAreaReachesNoFurtherThanTheShorterSide, kCapCases, check_cap);

// FL at a limit passes it, the next value above fails, at the two decimals in which the
// input data file keeps FL and the calculation takes it. The single-precision limits:
// [F] of the 711 example 852.899231 kN (its mesh, no larger than the plate, is not
// credited: Fu 568.6 kN, which a load at [F] exceeds); Fu of the C80 case 1458.45996 kN
// (below its [F] 1712.7), the float of 1458.46.
TEST(AnchorageVerdict, TheLoadUpToEachLimitPasses) {
  struct Limit {
    const char* name;
    const char* fields;
    const char* result;
    const char* verdict;
  };
  const std::string example = "pick 1035 3\nset 1042 6\nset 1086 200\nset 1057 6\n";
  const std::string c80 = "pick 1035 13\nset 1086 250\n";
  const Limit limits[] = {
      {"just below [F]", "set 1007 852.89\n", "1025: [F]=853.;Fu=569.kN,Acor≤Al间接钢筋不计入",
       "$F_l>0.9\\beta_c\\beta_lf_cA_{ln}$"},
      {"above [F]", "set 1007 852.90\n", "1025: Fl>[F]不满足截面限制条件要求", nullptr},
      {"at Fu", "set 1007 1458.46\n", "1025: [F]=1713.;Fu=1458.kN", "$F_l\\leq 0.9("},
      {"above Fu", "set 1007 1458.47\n", "1025: [F]=1713.;Fu=1458.kN", "$F_l>0.9("},
  };
  for (const Limit& l : limits) {
    SCOPED_TRACE(l.name);
    const std::string fields = (has(l.name, "Fu") ? c80 : example) + l.fields;
    ProgramRun run = run_program(Script().menu(kRectangular).raw(fields).button(dlg145::kCalculate).print(dlg::kResult));
    EXPECT_TRUE(has(run.transcript, l.result)) << run.transcript;
    const std::string book = read_bytes(run.file("zoq0711.tex"));
    if (l.verdict) {
      EXPECT_TRUE(has(book, l.verdict)) << l.verdict;
    } else {
      // The section limit fails: no verdict on the capacity, whose lines are still written.
      EXPECT_FALSE(has(book, "$F_l\\leq 0.9") || has(book, "$F_l>0.9"));
      EXPECT_TRUE(has(book, "$0.9\\beta_c\\beta_lf_cA_{ln}$"));
    }
  }
}

// GB 50010 4.1.2: prestressed concrete 不应低于C30. Below it the dialog's box only informs,
// and the check goes on and says the rule in its result, its brief report and its book;
// the default is C30.
TEST(AnchorageVerdict, PrestressedConcreteOfC30) {
  for (const int menu : {kRectangular, kCircular}) {
    for (const int grade : {0, 25, 30}) {  // 0: the default
      SCOPED_TRACE(std::to_string(menu) + " C" + std::to_string(grade));
      const bool below = grade != 0 && grade < 30;
      Script s;
      s.menu(menu);
      if (grade != 0) s.pick(dlg145::kConcrete, grade == 25 ? 2 : 3);
      ProgramRun run = run_in_process(
          s.set(dlg145::kH, 300).set(dlg145::kH2, 400).set(dlg145::kLoad, "100").button(dlg145::kCalculate).print(dlg::kResult));
      const std::string report = from_gbk(read_bytes(run.file(files_of(menu).report)));
      const std::string book = from_gbk(read_bytes(run.file(files_of(menu).book)));
      EXPECT_EQ(has(run.transcript, "message: 错误！: 预应力混凝土结构构件，混凝土强度等级不能低于C30 ！"), below) << run.transcript;
      EXPECT_EQ(has(run.transcript, ",C25<C30不符合第4.1.2条"), below) << run.transcript;
      EXPECT_EQ(has(report, " 混凝土C25<C30,不符合第4.1.2条"), below) << report;
      EXPECT_EQ(has(book, "混凝土C25<C30，不符合规范第4.1.2条"), below) << book;
    }
  }
}

// The three ducts refused on a first entry: no file is written and the dialog opened again
// shows its defaults; the press accepted after it writes the file, and the values typed
// come back.
TEST(AnchorageDialog, TheFileIsRewrittenAfterAFailureAndTheValuesComeBack) {
  ProgramRun run = run_program(
      "menu 40270\nset 1059 3\nset 1089 180\nbutton 6\nbutton 2\nmenu 40270\nprint 1059\nprint 1089\nprint 1086\n"
      "print draw 1003\nset 1089 180\npick 1035 3\nbutton 6\nbutton 2\nmenu 40270\nprint 1059\nprint 1089\n"
      "print 1086\nprint 1035\n");
  const size_t refused = run.transcript.find("> menu 40270", 1);
  EXPECT_NE(run.transcript.find("> menu 40270\n> print 1059\n1059: 2\n> print 1089\n1089: 200\n> print 1086\n"
                                "1086: 300\n> print draw 1003\ndraw 1003: 27 items\n",
                                refused),
            std::string::npos)
      << run.transcript;
  const size_t reopened = run.transcript.rfind("> menu 40270");
  EXPECT_NE(run.transcript.find("> menu 40270\n> print 1059\n1059: 2\n> print 1089\n1089: 180\n> print 1086\n"
                                "1086: 300\n> print 1035\n1035: C30\n",
                                reopened),
            std::string::npos)
      << run.transcript;
}

TEST(AnchorageDialog, BothModulesFromTheMenuThroughCalculateToTheViewItem) {
  struct Item {
    int menu, view;
    const char* title;
    const char* window;
  };
  const Item items[] = {
      {kRectangular, 40271, "ZOQ-711预应力筋矩形垫板锚固局压验算", "window: 查看详细结果：PC筋矩形局压计算.out\n|  b1= 200;"},
      {kCircular, 40274, "ZOQ-712预应力筋圆形垫板锚固局压验算", "window: 查看详细结果：PC筋圆形局压计算.out\n|  b1= 200;"},
  };
  for (const Item& it : items) {
    SCOPED_TRACE(it.title);
    ProgramRun run = run_program(Script()
                                     .menu(it.menu)
                                     .raw("print title\nprint size\n")
                                     .button(dlg145::kCalculate)
                                     .button(dlg::kPaneButton)
                                     .raw("print size\n")
                                     .set(dlg145::kDucts, 1)
                                     .raw("print size\nprint 1025\nprint draw 1003\n")
                                     .button(dlg145::kClose)
                                     .menu(it.view)
                                     .raw("print window\nclose child\n"));
    EXPECT_TRUE(has(run.transcript, std::string("title: ") + it.title + "\n> print size\nsize: 160")) << run.transcript;
    EXPECT_TRUE(has(run.transcript, "> print size\nsize: 340\n> set 1059 1\n> print size\nsize: 160\n"
                                    "> print 1025\n1025: 等待计算。。。\n> print draw 1003\ndraw 1003: "))
        << run.transcript;
    EXPECT_TRUE(has(run.transcript, it.window)) << run.transcript;
  }
}

}  // namespace
}  // namespace zoq::test::anchorage_test
