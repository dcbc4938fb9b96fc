// Modules 707-710, local compression, from the menu item to their files: dialog 126,
// the result line, the brief report, the book and the input data file against their
// golden files. Then the distribution areas, the volume ratio of a mesh, the
// edge-distance list, the read-back checks and the preview.
#include "punching/local_compression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "book/book_fixture.h"
#include "book/fig_support.h"
#include "book/sketch_faults.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"
#include "text/paths.h"

namespace zoq::test::local_compression_test {
namespace {

constexpr int kMesh = 40176;         // 707
constexpr int kSpiral = 40178;       // 708
constexpr int kPlainRect = 40228;    // 709
constexpr int kPlainCircle = 40225;  // 710

ModuleFiles files_of(int menu) {
  if (menu == kMesh) return {"矩形面积局压计算.OUT", "zoq0707.tex", "zoq-0707.TXT"};
  if (menu == kSpiral) return {"圆形面积局压计算.OUT", "zoq0708.tex", "zoq-0708.TXT"};
  if (menu == kPlainRect) return {"素砼矩形局部受压.OUT", "zoq0709.tex", "zoq-0709.TXT"};
  return {"素砼圆形局部受压.OUT", "zoq0710.tex", "zoq-0710.TXT"};
}

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// Distance list positions: 0 1, 20 2, 40 3, 50 4, 100 7, 200 13, 300 17, 400 19, 500 21.
// Concrete C25 2, C30 3, C60 9; steel 300 2; bar diameters 6.5 2, 8 3.
const GoldenCase kCases[] = {
    // b 300, h 200 at 400/100/50/500: Ab = 700 × 300 = 210000, βl = √3.5 = 1.8708,
    // Fu = 1.8708 × 0.85 × 14.3 × 60000 = 1364.4 kN.
    {"709-example", kPlainRect,
     "set 1090 300\nset 1120 200\npick 1037 19\npick 1039 7\npick 1040 4\npick 1051 21\npick 1035 3\nset 1007 1000\n",
     {"1025: F承载=1364.4kN,满足要求", " Ab=  700.×  300.=  210000.mm^2"}},
    // The defaults: 200 × 200 at 40 mm, a mesh of 300 × 400 larger than Ab = 280²:
    // Acor = Ab in βcor, βcor = βl = 1.4; φ6.5. ρv over the mesh's own core, (6 × 300 +
    // 8 × 400) × 33.2/(120000 × 100) = 0.01383: Fu = 0.9 × (1.4 × 11.9 + 2 × 0.01383 ×
    // 1.4 × 270) × 40000 = 976.2 kN (over Ab it was 0.02117 and 1176.0 kN).
    {"707-defaults", kMesh, "",
     {" 筋直径d=6.5mm;", " βcor=√(Acor/Al)=√(   78400./   40000.)= 1.40", "1025: F尺限=900.;F承载=976.kN"}},
    // N1 = 5 upright bars of 300, N2 = 4 level bars of 400: ρv = (4 × 400 + 5 × 300) ×
    // 50.3/(120000 × 80) = 0.01624.
    {"707-unequal-mesh", kMesh,
     "pick 1037 13\npick 1039 13\npick 1040 13\npick 1051 13\npick 1035 3\npick 1054 3\nset 1089 400\nset 1042 5\n"
     "set 1086 300\nset 1057 4\nset 1119 80\nset 1007 1500\n",
     {" =[( 4×  400+ 5×  300)× 50.3]/[     120000.× 80]=  0.0162"}},
    // Worked by hand (GB 50010 6.6.3-1): the mesh of 707-unequal-mesh under Fl 2200, between
    // the capacity and the section limit. Al = 40000, Ab = 600² = 360000, βl = 3; Acor =
    // 120000, βcor = √3 = 1.732; ρv = 0.016243; Fl,max = 1.35 × 3 × 14.3 × 40000 = 2316.6
    // kN, Fu = 0.9 × (3 × 14.3 + 2 × 0.016243 × 1.732 × 270) × 40000 = 2091.3 kN < 2200:
    // not met, in the result line and the brief report too (the book alone before).
    {"707-load-above-the-capacity", kMesh,
     "pick 1037 13\npick 1039 13\npick 1040 13\npick 1051 13\npick 1035 3\npick 1054 3\nset 1089 400\nset 1042 5\n"
     "set 1086 300\nset 1057 4\nset 1119 80\nset 1007 2200\n",
     {"1025: F尺限=2317.;F承载=2091.kN,不满足要求", "F尺限=   2316.6;F承载=   2091.3kN,Fl>F承载,不满足要求"}},
    // Acor = 320² = 102400 below 1.25 Al = 112500: βcor = 1.
    {"707-small-core", kMesh,
     "set 1090 300\nset 1120 300\npick 1037 7\npick 1039 7\npick 1040 7\npick 1051 7\npick 1035 3\nset 1089 320\n"
     "set 1086 320\nset 1007 500\n",
     {"ρv=0.01453; βl= 1.67; βcor= 1.00", "1025: F尺限=2896.;F承载=2566.kN"}},
    // Worked by hand: a load on 200 × 200, 200 mm to every edge, C30, a mesh 200 × 250
    // of φ8@50 of grade 300 (five bars each way), Fl 2000. Al = 40000, Ab = 600² =
    // 360000, βl = 3; ρv = (5 × 200 + 5 × 250) × 50.3/(50000 × 50) = 0.04527; Acor =
    // 50000 is 1.25 Al exactly, so βcor = 1.0 (6.6.3, 不大于): Fl,max = 1.35 × 3 × 14.3 ×
    // 40000 = 2316.6 kN, Fu = 0.9 × (3 × 14.3 + 2 × 0.04527 × 1.0 × 270) × 40000 = 2424.4
    // kN. It took βcor = √1.25 = 1.118: Fu 2528.3 kN.
    {"707-core-at-1-25-al", kMesh,
     "pick 1037 13\npick 1039 13\npick 1040 13\npick 1051 13\npick 1035 3\npick 1054 3\nset 1089 200\nset 1042 5\n"
     "set 1086 250\nset 1057 5\nset 1119 50\nset 1007 2000\n",
     {"ρv=0.04527; βl= 3.00; βcor= 1.00", "1025: F尺限=2317.;F承载=2424.kN", "F尺限=   2316.6;F承载=   2424.4kN"}},
    // Worked by hand (GB 50010 6.6.3): the same load under a mesh 220 × 220, five bars φ8
    // of grade 300 each way at 50: Acor = 48400 = 1.21 Al, not above 1.25 Al, so βcor =
    // 1.0 where √1.21 = 1.10 is printed first; the brief report now says it takes 1.00
    // (it printed 1.10 and then used 1.00 without a word). ρv = (5 × 220 + 5 × 220) × 50.3/
    // (48400 × 50) = 0.04573; Fu = 0.9 × (3 × 14.3 + 2 × 0.04573 × 1.0 × 270) × 40000 =
    // 2433.3 kN ≥ Fl 2000, Fl,max 2316.6 kN.
    {"707-core-below-1-25-al", kMesh,
     "pick 1037 13\npick 1039 13\npick 1040 13\npick 1051 13\npick 1035 3\npick 1054 3\nset 1089 220\nset 1042 5\n"
     "set 1086 220\nset 1057 5\nset 1119 50\nset 1007 2000\n",
     {" βcor=√(Acor/Al)=√(  220×  220/(  200×  200))= 1.10", " Acor<1.25Al, 取βcor=1.00",
      "1025: F尺限=2317.;F承载=2433.kN"}},
    // Worked by hand (GB 50010 6.6.1-1): 2000 kN on 200 × 200 at 40 mm: Fl,max = 1.35 ×
    // 1.4 × 11.9 × 40000 = 899.6 kN < 2000, not met, in the brief report too (the book and
    // the result alone before).
    {"707-beyond-limit", kMesh, "set 1007 2000\n",
     {"1025: Fl>Fl,max不满足截面限制条件要求", " Fl=  2000.0kN>Fl,max,不满足截面限制条件要求"}},
    // Worked by hand (GB 50010 6.6.1-1): the spiral of 708-small-spiral under Fl 3500: Fl,max
    // = 1.35 × 2.3333 × 14.3 × 70686 = 3184.1 kN < 3500, not met, in the brief report too.
    {"708-beyond-limit", kSpiral,
     "set 1090 300\nset 1120 320\npick 1037 13\npick 1039 13\npick 1040 13\npick 1051 13\npick 1035 3\n"
     "pick 1054 3\nset 1119 50\nset 1007 3500\n",
     {"1025: Fl>Fl,max不满足截面限制条件要求", " Fl=  3500.0kN>Fl,max,不满足截面限制条件要求"}},
    // Worked by hand (GB 50010 D.5.1-1): 709-example under Fl 1400: βl = √(210000/60000) =
    // 1.8708, Fu = 1.8708 × 0.85 × 14.3 × 60000 = 1364.4 kN < 1400, not met, in the brief
    // report too (the book and the result alone before).
    {"709-load-above-the-capacity", kPlainRect,
     "set 1090 300\nset 1120 200\npick 1037 19\npick 1039 7\npick 1040 4\npick 1051 21\npick 1035 3\nset 1007 1400\n",
     {"1025: F承载=1364.4kN,不满足要求", " Fl=  1400.0kN>F承载=   1364.4kN,不满足要求"}},
    // A spiral core of 320 below 1.25 Al = 88357 (Acor 80425): βcor = 1.
    {"708-small-spiral", kSpiral,
     "set 1090 300\nset 1120 320\npick 1037 13\npick 1039 13\npick 1040 13\npick 1051 13\npick 1035 3\n"
     "pick 1054 3\nset 1119 50\nset 1007 800\n",
     {" Acor=3.1416×  320^2/4=   80425.mm^2"}},
    // Worked by hand (GB 50010 6.6.3-1): the spiral of 708-small-spiral under Fl 3000. Al =
    // 70686, e = 200, Ab = 3.1416 × 350² = 384846, βl = 2.3333; Acor = 80425 < 1.25 Al:
    // βcor = 1; ρv = 4 × 50.3 / (320 × 50) = 0.012575; Fl,max = 1.35 × 2.3333 × 14.3 ×
    // 70686 = 3184.1 kN, Fu = 0.9 × (2.3333 × 14.3 + 2 × 0.012575 × 270) × 70686 = 2554.7
    // kN < 3000: not met, in the result line and the brief report too.
    {"708-load-above-the-capacity", kSpiral,
     "set 1090 300\nset 1120 320\npick 1037 13\npick 1039 13\npick 1040 13\npick 1051 13\npick 1035 3\n"
     "pick 1054 3\nset 1119 50\nset 1007 3000\n",
     {"1025: F尺限=3184.;F承载=2555.kN,不满足要求", "F尺限=   3184.1;F承载=   2554.7kN,Fl>F承载,不满足要求"}},
    // C60: βc = 1 − 0.00667 × 10 = 0.933 (α = 0.95 does not enter: the core of 380 is
    // smaller than the circle of 400, 113412 < 125664 mm², and is not credited, 6.6.3):
    // Fu = 0.9 × 0.933 × 2.5 × 27.5 × 125664 = 7256.8 kN (8024.8 with the spiral).
    {"708-c60", kSpiral,
     "set 1090 400\nset 1120 380\npick 1037 17\npick 1039 17\npick 1040 17\npick 1051 17\npick 1035 9\n"
     "pick 1054 3\nset 1119 40\nset 1007 3000\n",
     {"=0.9×0.93×2.50×27.5×   125664.=   7256.8kN", "1025: F尺限=10885.;F承载=7257.kN,Acor≤Al间接钢筋不计入"}},
    // Worked by hand: a mesh 280 × 280 of φ8@50 (6 bars each way, grade 335) under a
    // load 300 × 300, 100 mm to every edge, C30, Fl 2500. Al = 90000, Ab = 500² = 250000,
    // βl = 1.6667; Acor = 78400 is not larger than Al, so the meshes are not credited
    // (6.6.3): Fl,max = 1.35 × 1.6667 × 14.3 × 90000 = 2895.8 kN, Fu = 0.9 × 1.6667 ×
    // 14.3 × 90000 = 1930.5 kN (1930.4999 in single precision, "1930." in the result)
    // < 2500, which fails. It gave βcor 1.0 and, with ρv =
    // 12 × 280 × 50.3/(78400 × 50) = 0.04311, Fu 4026 kN, a pass.
    {"707-core-within-loaded-area", kMesh,
     "set 1090 300\nset 1120 300\npick 1037 7\npick 1039 7\npick 1040 7\npick 1051 7\npick 1035 3\npick 1036 3\n"
     "pick 1054 3\nset 1089 280\nset 1042 6\nset 1086 280\nset 1057 6\nset 1119 50\nset 1007 2500\n",
     {" Acor=    78400.≤Al=    90000.mm^2, 间接钢筋不计入", "1025: F尺限=2896.;F承载=1930.kN,Acor≤Al间接钢筋不计入",
      "F尺限=   2895.8;F承载=   1930.5kN"}},
    // Worked by hand: a spiral of core 280 in a circle of 300, φ8@50, grade 335, C30,
    // 100 mm to every edge, Fl 2000. Al = 3.1416/4 × 300² = 70686, e = 100, Ab =
    // 3.1416 × 250² = 196350, βl = 1.6667; Acor = 61575 < Al: Fu = 0.9 × 1.6667 × 14.3 ×
    // 70686 = 1516.2 kN < 2000 (Fl,max 2274.3). It gave βcor 1.0, ρv = 4 × 50.3/(280 ×
    // 50) = 0.01437 and Fu 2064.8 kN, a pass.
    {"708-core-within-loaded-area", kSpiral,
     "set 1090 300\nset 1120 280\npick 1037 7\npick 1039 7\npick 1040 7\npick 1051 7\npick 1035 3\npick 1036 3\n"
     "pick 1054 3\nset 1119 50\nset 1007 2000\n",
     {" Acor=    61575.≤Al=    70686.mm^2, 间接钢筋不计入", "F尺限=   2274.3;F承载=   1516.2kN"}},
    // Worked by hand (GB 50010 6.6.3, 宜): a mesh 300 × 300 of φ8 at 60, 2 upright bars and
    // 10 level bars, under a load 200 × 200, 200 mm to every edge, C30, Fl 2000. The area
    // of the bars per unit length is 10/300 one way and 2/300 the other, 5 times apart,
    // above the 1.5 that 6.6.3 asks (宜): a reminder, and the bars are counted in full as
    // 6.6.3-2 counts them (ρv = (10 × 300 + 2 × 300) × 50.3 / (90000 × 60) = 0.03353;
    // before: the same capacity without a word). βl = 3, βcor = √(90000 / 40000) = 1.5:
    // Fu = 0.9 × (3 × 14.3 + 2 × 0.03353 × 1.5 × 270) × 40000 = 2522.2 kN, Fl,max 2316.6.
    {"707-mesh-ten-bars-and-two", kMesh,
     "pick 1037 13\npick 1039 13\npick 1040 13\npick 1051 13\npick 1035 3\npick 1054 3\nset 1089 300\nset 1042 2\n"
     "set 1086 300\nset 1057 10\nset 1119 60\nset 1007 2000\n",
     {" 钢筋网两方向单位长度内钢筋截面面积之比= 5.00>1.5,不满足第6.6.3条宜不大于1.5的要求;间接钢筋仍按式(6.6.3-2)全部计入",
      "1025: F尺限=2317.;F承载=2522.kN,两向比5.00>1.5,不满足第6.6.3条\n"}},
    // Worked by hand (GB 50010 6.6.3, 宜): the spiral of 708-small-spiral at a pitch of 100,
    // beyond the 30 to 80 mm that 6.6.3 asks: not met, in both files and the result (before:
    // the brief report alone). ρv = 4 × 50.3 / (320 × 100) = 0.0062875, βcor = 1: Fu = 0.9 ×
    // (2.3333 × 14.3 + 2 × 0.0062875 × 270) × 70686 = 2338.7 kN ≥ Fl 2000.
    {"708-spiral-pitch-above-80", kSpiral,
     "set 1090 300\nset 1120 320\npick 1037 13\npick 1039 13\npick 1040 13\npick 1051 13\npick 1035 3\n"
     "pick 1054 3\nset 1119 100\nset 1007 2000\n",
     {" 间接钢筋间距s=100mm,不满足第6.6.3条螺旋式间接钢筋的间距宜取30mm~80mm的要求",
      "1025: F尺限=3184.;F承载=2339.kN,间距s=100mm>80mm,不满足第6.6.3条\n"}},
    // Worked by hand (GB 50010 6.6.3: Acor concentric with Al, taken concentric and
    // symmetric): a plate of 200 × 200, 200 mm from every edge, C30 (fc 14.3), under a mesh
    // of l1 150 × l2 400 (five bars each way, φ8 at 80), Fl 800. Acor = 60000 > Al = 40000,
    // but the mesh is 50 mm narrower than the plate: it holds no core round it, and its
    // bars are not counted. Ab = 600² = 360000, βl = 3: Fl,max = 1.35 × 3 × 14.3 × 40000 =
    // 2316.6 kN, Fu = 0.9 × 3 × 14.3 × 40000 = 1544.4 kN (before: βcor 1.22 and 2418 kN).
    {"707-mesh-narrower-than-the-plate", kMesh,
     "pick 1037 13\npick 1039 13\npick 1040 13\npick 1051 13\npick 1035 3\npick 1054 3\nset 1089 150\nset 1042 5\n"
     "set 1086 400\nset 1057 5\nset 1119 80\nset 1007 800\n",
     {" 钢筋网L1×L2=  150×  400mm未包住局压面积b×h=  200×  200mm, 间接钢筋不计入",
      "1025: F尺限=2317.;F承载=1544.kN,钢筋网未包住Al,间接钢筋不计入\n"}},
    // d 300 with every distance 300: e = d, Ab = π(3d)²/4.
    {"710-plain-circle", kPlainCircle,
     "set 1090 300\npick 1037 17\npick 1039 17\npick 1040 17\npick 1051 17\npick 1035 3\nset 1007 1500\n",
     {" Ab=π(3d)^2/4=π×(3× 300)^2/4=  636174.mm^2"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(Script().menu(c.menu).raw(c.fields).button(dlg126::kCalculate).print(dlg::kResult)
                                   .print(dlg126::kReport));
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("punching", c.name), files_of(c.menu));
}
ZOQ_GOLDEN_CASES(LocalCompression, "punching", kCases, golden_run);

// ------------------------------------------------------------------ areas and ratios

TEST(LocalCompressionAreas, DistributionAreas) {
  EXPECT_FLOAT_EQ(FDAB(300, 200, 400, 100, 50, 500), 210000.0f);
  EXPECT_FLOAT_EQ(FDAB(300, 200, 0, 0, 0, 0), 60000.0f);
  EXPECT_NEAR(FDABC(200, 300, 400, 350, 1000), 3.1416f * 300.0f * 300.0f, 0.5f);
  EXPECT_NEAR(FDABC(200, 300, 60, 350, 1000), 3.1416f * 160.0f * 160.0f, 0.5f);
}

TEST(LocalCompressionAreas, EachBarLengthWithItsOwnCount) {
  // 6 bars each way of 200 on 200 × 200: the pairing does not matter.
  EXPECT_NEAR(mesh_volume_ratio(6, 200, 6, 200, 33.2f, 40000.0f, 100), 0.01992f, 1e-5f);
  // 5 upright bars of 300 and 4 level bars of 400.
  EXPECT_NEAR(mesh_volume_ratio(5, 400, 4, 300, 50.3f, 120000.0f, 80), 3100.0f * 50.3f / 9.6e6f, 1e-7f);
}

// ------------------------------------------------------------------ the core against Al

// The capacity of GB 50010 6.6.3, worked here from the clause for a load on a rectangle
// b × h (707) or a circle of diameter d (708), with every edge e away: Ab of 6.6.2,
// (b + 2e)(h + 2e) or π(d + 2e)²/4, βl = √(Ab/Al). A core not larger than Al takes no
// indirect term: 0.9 βc βl fc Al. A larger one 0.9(βc βl fc + 2α ρv βcor fyv) Al, with
// βcor = √(Acor/Al), Acor held to Ab there and βcor 1 up to 1.25 Al; ρv of 6.6.3-2 over the
// mesh's own core (its n2 level bars l1 long, its n1 upright bars l2), or 4 Ass1/(dcor s)
// (6.6.3-3); βc of 6.3.1 and α of 6.2.16 fall straight from C50 to C80, 1 to 0.8 and
// 1 to 0.85. fyv = fy: the cap of 360 (4.2.3) is for shear, torsion and punching.
struct CoreCase {
  const char* name;
  int module;                 // 707 or 708
  int b, h;                   // 707: b × h; 708: d and dcor
  int edge;                   // the distance to each of the four edges, mm
  int grade, steel, bar;      // C, the grade of the bars, their diameter
  int l1, n1, l2, n2;         // 707: the mesh
  int s;
};

const CoreCase kCoreCases[] = {
    {"707 core 280 x 280 under 300 x 300", 707, 300, 300, 100, 30, 335, 8, 280, 6, 280, 6, 50},
    {"707 core equal to the loaded area", 707, 300, 300, 100, 30, 335, 8, 300, 6, 300, 6, 50},
    {"707 core just larger, below 1.25 Al", 707, 300, 300, 100, 30, 335, 8, 310, 6, 310, 6, 50},
    {"707 core beyond 1.25 Al", 707, 300, 300, 100, 30, 400, 10, 360, 5, 360, 5, 60},
    {"707 core a row below 1.25 Al", 707, 200, 200, 200, 30, 300, 8, 200, 5, 249, 5, 50},
    {"707 core at 1.25 Al", 707, 200, 200, 200, 30, 300, 8, 200, 5, 250, 5, 50},
    {"707 core a row above 1.25 Al", 707, 200, 200, 200, 30, 300, 8, 200, 5, 251, 5, 50},
    {"707 core equal to Al, held to Ab", 707, 200, 200, 20, 30, 300, 8, 200, 5, 200, 5, 50},
    {"707 mesh held to an Ab of 1.25 Al", 707, 360, 320, 20, 30, 300, 8, 400, 5, 380, 5, 50},
    {"707 mesh wider than Ab", 707, 200, 200, 40, 25, 300, 7, 300, 8, 400, 6, 100},
    {"707 C60 core larger", 707, 400, 300, 150, 60, 400, 8, 480, 5, 380, 6, 50},
    {"707 C60 core smaller", 707, 400, 300, 150, 60, 400, 8, 380, 5, 280, 6, 50},
    // A mesh larger than the plate by area but narrower one way (6.6.3: concentric with Al,
    // holding it), as wide, and shorter.
    {"707 mesh narrower than the plate", 707, 200, 200, 200, 30, 300, 8, 150, 5, 400, 5, 80},
    {"707 mesh as wide as the plate", 707, 200, 200, 200, 30, 300, 8, 200, 5, 400, 5, 80},
    {"707 mesh shorter than the plate", 707, 200, 200, 200, 30, 300, 8, 400, 5, 199, 5, 80},
    {"707 mesh a millimetre narrower than the plate", 707, 200, 200, 200, 30, 300, 8, 199, 5, 400, 5, 80},
    {"707 mesh a millimetre wider than the plate", 707, 200, 200, 200, 30, 300, 8, 201, 5, 400, 5, 80},
    {"707 mesh a millimetre higher than the plate", 707, 200, 200, 200, 30, 300, 8, 400, 5, 201, 5, 80},
    {"708 spiral 280 in a circle of 300", 708, 300, 280, 100, 30, 335, 8, 0, 0, 0, 0, 50},
    {"708 spiral a millimetre narrower than the circle", 708, 300, 299, 100, 30, 335, 8, 0, 0, 0, 0, 50},
    {"708 spiral as wide as the circle", 708, 300, 300, 100, 30, 335, 8, 0, 0, 0, 0, 50},
    {"708 spiral a millimetre wider than the circle", 708, 300, 301, 100, 30, 335, 8, 0, 0, 0, 0, 50},
    {"708 spiral just larger, below 1.25 Al", 708, 300, 320, 100, 30, 335, 8, 0, 0, 0, 0, 50},
    {"708 spiral beyond 1.25 Al", 708, 300, 380, 100, 30, 300, 10, 0, 0, 0, 0, 40},
    // 4 × 341² = 5 × 305² − 1 and 4 × 6119² = 5 × 5473² − 1: a spiral just below 1.25 Al,
    // the second by less than single precision tells apart.
    {"708 spiral just below 1.25 Al", 708, 305, 341, 100, 30, 300, 8, 0, 0, 0, 0, 50},
    {"708 spiral just above 1.25 Al", 708, 305, 342, 100, 30, 300, 8, 0, 0, 0, 0, 50},
    {"708 spiral a hair below 1.25 Al", 708, 5473, 6119, 1000, 30, 300, 8, 0, 0, 0, 0, 50},
    {"708 C60 spiral larger", 708, 400, 460, 200, 60, 400, 8, 0, 0, 0, 0, 40},
    {"708 C60 spiral smaller", 708, 400, 380, 200, 60, 400, 8, 0, 0, 0, 0, 40},
};

struct CoreExpected {
  bool credited;
  double fu;  // kN
  bool around = true;  // 707: the mesh holds the loaded area within it
};

CoreExpected core_by_the_clause(const CoreCase& c) {
  const double pi = 3.14159265358979;
  auto fc_of = [](int g) { return g == 25 ? 11.9 : g == 30 ? 14.3 : 27.5; };
  auto fy_of = [](int g) { return g == 300 ? 270.0 : g == 335 ? 300.0 : 360.0; };
  auto bar_of = [](int d) { return d == 7 ? 33.2 : d == 8 ? 50.3 : 78.5; };
  const double fc = fc_of(c.grade), fy = fy_of(c.steel), as1 = bar_of(c.bar);
  const double over = std::max(0, c.grade - 50);
  const double betac = 1.0 - 0.2 * over / 30.0, alpha = 1.0 - 0.15 * over / 30.0;
  double al = 0, ab = 0, acor = 0, rho = 0;
  if (c.module == 707) {
    al = double(c.b) * c.h;
    ab = double(c.b + 2 * c.edge) * (c.h + 2 * c.edge);
    acor = double(c.l1) * c.l2;
    rho = (double(c.n2) * c.l1 + double(c.n1) * c.l2) * as1 / (acor * c.s);
  } else {
    al = pi / 4 * c.b * c.b;
    ab = pi / 4 * (c.b + 2.0 * c.edge) * (c.b + 2.0 * c.edge);
    acor = pi / 4 * c.h * c.h;
    rho = 4.0 * as1 / (double(c.h) * c.s);
  }
  const double beta_l = std::sqrt(ab / al);
  if (acor <= al) return {false, 0.9 * betac * beta_l * fc * al / 1000.0};
  if (c.module == 707 && (c.l1 < c.b || c.l2 < c.h)) return {false, 0.9 * betac * beta_l * fc * al / 1000.0, false};
  const double core = std::min(acor, ab);
  const double beta_cor = core <= 1.25 * al ? 1.0 : std::sqrt(core / al);
  return {true, 0.9 * (betac * beta_l * fc + 2.0 * alpha * rho * beta_cor * fy) * al / 1000.0};
}

// The list positions: the edge distances, concrete C20 1 by fives, steel 235 300 335 400
// 500, bars 6 6.5 8 10.
int edge_position(int e) {
  const int list[] = {0, 20, 40, 50, 60, 80, 100, 120, 140, 150, 160, 180, 200, 220, 240, 250,
                      300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800, 850, 900, 950, 1000};
  for (int i = 0; i < 31; ++i) {
    if (list[i] == e) return i + 1;
  }
  return 1;
}

std::string core_script(const CoreCase& c) {
  const int steel = c.steel == 300 ? 2 : c.steel == 335 ? 3 : 4;
  const int bar = c.bar == 7 ? 2 : c.bar == 8 ? 3 : 4;
  Script s;
  s.menu(c.module == 707 ? kMesh : kSpiral).set(dlg126::kB, c.b).set(dlg126::kH, c.h);
  for (int id : {dlg126::kLeft, dlg126::kUpper, dlg126::kLower, dlg126::kRight}) s.pick(id, edge_position(c.edge));
  s.pick(dlg126::kConcrete, (c.grade - 20) / 5 + 1).pick(dlg126::kSteel, steel).pick(dlg126::kDiameter, bar);
  if (c.module == 707) {
    s.set(dlg126::kLength1, c.l1).set(dlg126::kCount1, c.n1).set(dlg126::kLength2, c.l2).set(dlg126::kCount2, c.n2);
  }
  return s.set(dlg126::kSpacing, c.s).set(dlg126::kLoad, "100").button(dlg126::kCalculate).print(dlg::kResult);
}

void check_core(const CoreCase& c) {
  const CoreExpected e = core_by_the_clause(c);
  ProgramRun run = run_in_process(core_script(c));
  const std::string report = from_gbk(read_bytes(run.file(files_of(c.module == 707 ? kMesh : kSpiral).report)));
  const size_t at = report.find(";F承载=");
  ASSERT_NE(at, std::string::npos) << report;
  EXPECT_NEAR(std::strtod(report.c_str() + at + std::string(";F承载=").size(), nullptr), e.fu, 0.05 + 2e-4 * e.fu)
      << report;
  EXPECT_EQ(has(report, "间接钢筋不计入"), !e.credited) << report;
  EXPECT_EQ(has(run.transcript, "Acor≤Al间接钢筋不计入"), !e.credited && e.around) << run.transcript;
  EXPECT_EQ(has(run.transcript, "钢筋网未包住Al,间接钢筋不计入"), !e.around) << run.transcript;
}
ZOQ_CASE_TESTS(LocalCompressionCore, CreditedOnlyWhereLargerThanTheLoadedArea, kCoreCases, check_core);

// The detailing of the indirect reinforcement by GB 50010 6.6.3 (宜), worked here from the
// clause on the meshes of kCoreCases' shape (707: a load 200 × 200, 200 mm to the edges;
// 708: a circle of 300 with a spiral of 380): the area of the bars per unit length one way
// not above 1.5 times the other, (n2 / l2) against (n1 / l1), and a spacing of 30 to 80
// mm; a reminder where either is not kept, and the capacity as 6.6.3-2 counts the bars.
struct DetailingCase {
  const char* name;
  int module;
  int l1, n1, l2, n2;  // 707
  int s;
};

const DetailingCase kDetailingCases[] = {
    {"707 ratio 1.5", 707, 300, 4, 300, 6, 50},        {"707 ratio just above 1.5", 707, 301, 4, 300, 6, 50},
    {"707 ratio 1.5 the other way", 707, 300, 6, 300, 4, 50}, {"707 ratio 5", 707, 300, 2, 300, 10, 50},
    {"707 spacing 30", 707, 300, 5, 300, 5, 30},      {"707 spacing 29", 707, 300, 5, 300, 5, 29},
    {"707 spacing 80", 707, 300, 5, 300, 5, 80},      {"707 spacing 81", 707, 300, 5, 300, 5, 81},
    {"708 pitch 30", 708, 0, 0, 0, 0, 30},            {"708 pitch 29", 708, 0, 0, 0, 0, 29},
    {"708 pitch 80", 708, 0, 0, 0, 0, 80},            {"708 pitch 81", 708, 0, 0, 0, 0, 81},
};

void check_detailing(const DetailingCase& c) {
  const CoreCase k = c.module == 707 ? CoreCase{c.name, 707, 200, 200, 200, 30, 300, 8, c.l1, c.n1, c.l2, c.n2, c.s}
                                     : CoreCase{c.name, 708, 300, 380, 100, 30, 300, 10, 0, 0, 0, 0, c.s};
  ProgramRun run = run_in_process(core_script(k));
  const std::string report = from_gbk(read_bytes(run.file(files_of(c.module == 707 ? kMesh : kSpiral).report)));
  const double one_way = c.module == 707 ? double(c.n2) / c.l2 : 1.0;
  const double other = c.module == 707 ? double(c.n1) / c.l1 : 1.0;
  const double ratio = std::max(one_way, other) / std::min(one_way, other);
  EXPECT_EQ(has(report, "不满足第6.6.3条宜不大于1.5"), ratio > 1.5 + 1e-9) << report;
  EXPECT_EQ(has(report, "间接钢筋的间距宜取30mm~80mm"), c.s < 30 || c.s > 80) << report;
  // Each rule missed said in the result too.
  const size_t line = run.transcript.find("1025: ");
  ASSERT_NE(line, std::string::npos) << run.transcript;
  const std::string result = run.transcript.substr(line, run.transcript.find('\n', line) - line);
  EXPECT_EQ(has(result, ">1.5"), ratio > 1.5 + 1e-9) << result;
  EXPECT_EQ(has(result, c.s < 30 ? "间距s=" + std::to_string(c.s) + "mm<30mm" : "间距s=" + std::to_string(c.s) + "mm>80mm"),
            c.s < 30 || c.s > 80)
      << result;
  EXPECT_EQ(has(result, "不满足第6.6.3条"), ratio > 1.5 + 1e-9 || c.s < 30 || c.s > 80) << result;
  const size_t at = report.find(";F承载=");
  ASSERT_NE(at, std::string::npos) << report;
  EXPECT_NEAR(std::strtod(report.c_str() + at + std::string(";F承载=").size(), nullptr), core_by_the_clause(k).fu,
              0.05 + 2e-4 * core_by_the_clause(k).fu)
      << report;
}
ZOQ_CASE_TESTS(LocalCompressionDetailing, MeshesAndSpiralsAsTheClauseAsks, kDetailingCases, check_detailing);

// Fl at a limit passes it (6.6.1-1, 6.6.3-1 and D.5.1-1: Fl ≤ …), the next value above
// fails, at the two decimals in which the input data file keeps Fl and the calculation
// takes it. The sizes give limits that are the same number in single precision as those
// two decimals: 707 on 100 × 100 with no distance to the edges (βl = 1) and a mesh 100 ×
// 100, not larger than Al and not counted: Fl,max = 1.35 × 14.3 × 10000 = 193.05 kN and Fu
// = 0.9 × 14.3 × 10000 = 128.70 kN; 709 on 300 × 300, βl = 1: Fu = 0.85 × 14.3 × 90000 =
// 1093.95 kN.
TEST(LocalCompressionVerdict, TheLoadUpToEachLimitPasses) {
  struct Limit {
    const char* name;
    int menu;
    const char* fields;
    const char* result;
  };
  const std::string edges = "pick 1037 1\npick 1039 1\npick 1040 1\npick 1051 1\npick 1035 3\n";
  const std::string mesh = "set 1090 100\nset 1120 100\nset 1089 100\nset 1086 100\n";
  const std::string plain = "set 1090 300\nset 1120 300\n";
  const Limit limits[] = {
      {"707 at Fl,max", kMesh, "set 1007 193.05\n", "1025: F尺限=193.;F承载=129.kN,Acor≤Al间接钢筋不计入"},
      // Beyond the limit the result keeps why the mesh is not counted.
      {"707 above Fl,max", kMesh, "set 1007 193.06\n", "1025: Fl>Fl,max不满足截面限制条件要求,Acor≤Al间接钢筋不计入"},
      {"707 at Fu", kMesh, "set 1007 128.70\n", "1025: F尺限=193.;F承载=129.kN,Acor≤Al间接钢筋不计入"},
      {"707 above Fu", kMesh, "set 1007 128.71\n", "1025: F尺限=193.;F承载=129.kN,Acor≤Al间接钢筋不计入"},
      {"709 at Fu", kPlainRect, "set 1007 1093.95\n", "1025: F承载=1093.9kN,满足要求"},
      {"709 above Fu", kPlainRect, "set 1007 1093.96\n", "1025: F承载=1093.9kN,不满足要求"},
  };
  for (const Limit& l : limits) {
    SCOPED_TRACE(l.name);
    const std::string case_fields = edges + (l.menu == kMesh ? mesh : plain);
    ProgramRun run = run_in_process(Script().menu(l.menu).raw(case_fields + l.fields).button(dlg126::kCalculate)
                                        .print(dlg::kResult));
    EXPECT_TRUE(has(run.transcript, l.result)) << run.transcript;
    // The brief report says each verdict: the section limit not met, and 709's verdict
    // with the decimals that tell Fl from Fu.
    const std::string report = from_gbk(read_bytes(run.file(files_of(l.menu).report)));
    EXPECT_EQ(has(report, "kN>Fl,max,不满足截面限制条件要求"), has(l.name, "above Fl,max")) << report;
    if (l.menu == kPlainRect) {
      EXPECT_TRUE(has(report, has(l.name, "above") ? " Fl=  1094.0kN>F承载=   1093.9kN,不满足要求"
                                                   : " Fl=  1093.9kN≤F承载=   1093.9kN,满足要求"))
          << report;
    }
    if (l.menu != kMesh || has(l.name, "above Fl,max")) continue;
    // Above Fu the result line says it is not met, as the book does.
    EXPECT_EQ(has(run.transcript, "1025: F尺限=193.;F承载=129.kN,Acor≤Al间接钢筋不计入,不满足要求"), !has(l.name, "at Fu"))
        << run.transcript;
    const std::string book = read_bytes(run.file(files_of(kMesh).book));
    EXPECT_EQ(has(book, "$F_l\\leq F_{l,max}$"), true) << book;
    EXPECT_EQ(has(book, "$F_l\\leq 0.9\\beta_c"), has(l.name, "at Fu")) << book;
    EXPECT_EQ(has(book, "$F_l>0.9\\beta_c"), !has(l.name, "at Fu")) << book;
  }
}

// ------------------------------------------------------------------ book picture

class LocalBookPicture : public BookTest {};

// 709 at 75 x 50 (edges 300, 100, 100, 400 mm off) put " 75" across the member's bottom
// edge at y = 44 and " 50" 2 units right of the area, on the dashed edge of the base area
// at x = 57; the golden 709-example its " 200" on that dashed edge too. The width stands
// as much lower, the height as much further right, as it needs: "  75" at y = 30, under
// the member's bottom edge at 38 (its letters to 37.3); "  50" at x = 55 from the area's
// right, its digits from 62. Over areas of
// 50 to 800 mm and edges of 0 to 1000, rectangles and circles: no size on an edge, a
// circle or the other size, no line of negative length.
TEST_F(LocalBookPicture, SizesStandOffTheEdges) {
  const auto small = book([] { TEXFIGLOCC({75, 50, 300, 100, 100, 400}, kPlainRectangle); });
  EXPECT_TRUE(has_run(small, lines({"\\put(41,  30){  75}", "\\put(  55,47){  50}"}))) << joined(small);
  for (const BarMesh& kind : {kPlainRectangle, BarMesh{}}) {
    for (int b : {50, 75, 300, 800}) {
      for (int h : {50, 200, 800}) {
        for (int edge : {0, 100, 300, 1000}) {
          const auto got = book([&] { TEXFIGLOCC({b, kind.n1 == 0 ? 0 : h, edge, edge / 2, 100, edge}, kind); });
          const auto faults = test::book_picture::sketch_faults(joined(got), {-10, -10, 120, 110});
          EXPECT_TRUE(faults.empty()) << (kind.n1 == 0 ? "circle " : "rectangle ") << b << " x " << h << ", edges "
                                      << edge << ":\n" << joined(faults) << joined(got);
        }
      }
    }
  }
}

class EdgeDistanceList : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    kit().add_dialog_resource(dialog126());
    WDialogLoad(126);
  }
  int selected() { return kit().current_dialog()->fields.at(dlg126::kLeft).selected; }
};

TEST_F(EdgeDistanceList, WithinOneMillimetreOrTheFirstItem) {
  struct Row {
    int value, position;
  };
  for (const Row& r : {Row{49, 4}, Row{50, 4}, Row{51, 4}, Row{45, 1}, Row{1000, 31}, Row{1001, 31}, Row{2000, 1}}) {
    SETCOMBS(r.value, dlg126::kLeft, kEdgeDistanceList);
    EXPECT_EQ(selected(), r.position) << r.value;
  }
  int d = 0;
  kit().user_pick(dlg126::kLeft, 4);
  GETCOMBS(dlg126::kLeft, kEdgeDistanceList, d);
  EXPECT_EQ(d, 50);
  kit().user_pick(dlg126::kLeft, 31);
  GETCOMBS(dlg126::kLeft, kEdgeDistanceList, d);
  EXPECT_EQ(d, 1000);
  kit().user_pick(dlg126::kLeft, 0);
  GETCOMBS(dlg126::kLeft, kEdgeDistanceList, d);
  EXPECT_EQ(d, 50);
}

// ------------------------------------------------------------------ read-back checks

const ReadBackCase kInputCases[] = {
    {"b of zero", kMesh, "set 1090 0\n", {"message: 错误！: b 不能是 0 ！"}, false},
    {"b of 30", kMesh, "set 1090 30\n", {"message: 错误！: 输入的 b 不能小于允许值 50 mm！"}, false},
    {"h of 40", kMesh, "set 1120 40\n", {"message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    {"C20 only informs", kMesh, "pick 1035 1\n", {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"steel 400 in C20", kMesh, "pick 1035 1\npick 1036 4\n", {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"}, false},
    {"spacing of zero", kMesh, "set 1119 0\n", {"message: 错误！: 箍筋间距不能是 0 ！"}, false},
    {"blank spacing", kMesh, "set 1119\n", {"message: 错误！: 箍筋间距不能小于 0 ！"}, false},
    {"mesh of no width", kMesh, "set 1089 0\n", {"message: 错误！: 横向筋长不能≤ 0 ！"}, false},
    {"no upright bars", kMesh, "set 1042 0\n", {"message: 错误！: 竖向筋根数不能小于 2 ！"}, false},
    // A mesh has two bars a direction at least, the least of the spin boxes' range.
    {"one upright bar", kMesh, "set 1042 1\n", {"message: 错误！: 竖向筋根数不能小于 2 ！"}, false},
    {"one level bar", kMesh, "set 1057 1\n", {"message: 错误！: 横向筋根数不能小于 2 ！"}, false},
    {"two bars each way", kMesh, "set 1042 2\nset 1057 2\n", {}, true},
    {"blank load", kMesh, "set 1007\n", {"message: 错误！: 轴压力Fl不能≤ 0 ！"}, false},
    {"load that the file keeps as 0.00", kMesh, "set 1007 0.001\n", {"message: 错误！: 轴压力Fl太小 ！"}, false},
    // The lines write sizes and mesh lengths in four digits, the spacing in three and a
    // count of bars in two.
    {"b of 10 m", kMesh, "set 1090 10000\n", {"message: 错误！: 输入的 b 不能大于允许值 9999 mm！"}, false},
    {"mesh of 10 m", kMesh, "set 1089 10000\n", {"message: 错误！: 横向筋长不能大于 9999 mm！"}, false},
    {"100 upright bars", kMesh, "set 1042 100\n", {"message: 错误！: 竖向筋根数不能大于 99 ！"}, false},
    {"spacing of 1 m", kMesh, "set 1119 1000\n", {"message: 错误！: 箍筋间距不能大于 999 mm！"}, false},
    {"708 d of 10 m", kSpiral, "set 1090 10000\nset 1120 300\n", {"message: 错误！: 输入的 d 不能大于允许值 9999 mm！"}, false},
    {"708 core of 10 m", kSpiral, "set 1090 300\nset 1120 10000\n",
     {"message: 错误！: 输入的 dcor 不能大于允许值 9999 mm！"}, false},
    {"708 without a file shows d 0", kSpiral, "", {"message: 错误！: 输入的 d 不能小于允许值 50 mm！"}, false},
    {"708 core of 40", kSpiral, "set 1090 300\nset 1120 40\n", {"message: 错误！: 输入的 dcor 不能小于允许值 50 mm！"}, false},
    {"709 h of 40", kPlainRect, "set 1120 40\n", {"message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    {"709 does not check the hidden steel", kPlainRect, "pick 1035 1\n", {}, true},
    {"710 without a file shows d 0", kPlainCircle, "", {"message: 错误！: 输入的 d 不能小于允许值 50 mm！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(Script().menu(c.menu).raw(c.fields).button(dlg126::kCalculate).print(dlg::kResult));
  expect_read_back(run, c.messages, c.calculated, files_of(c.menu).input);
}
ZOQ_READ_BACK_CASES(LocalCompression, kInputCases, check_read_back);

// ------------------------------------------------------------------ the dialog

TEST(LocalCompressionDialog, DefaultsAndTheHeldCoreOf710) {
  // 709 reads h 250; 710 does not read its hidden h and keeps 250 in its file, but its
  // book names no core.
  ProgramRun run = run_program(
      "menu 40176\nprint 1090\nprint 1120\nprint 1037\nprint 1035\nprint 1036\nprint 1054\nprint 1089\nprint 1042\n"
      "print 1086\nprint 1057\nprint 1119\nprint 1007\nprint draw 1003\nbutton 2\n"
      "menu 40228\nset 1120 250\nbutton 6\nbutton 2\nmenu 40225\nprint state 1120\nset 1090 300\nbutton 6\n");
  EXPECT_TRUE(has(run.transcript, "1090: 200\n> print 1120\n1120: 200\n> print 1037\n1037:   40\n> print 1035\n1035: C25\n"
                                  "> print 1036\n1036: 300\n> print 1054\n1054: 6.5\n> print 1089\n1089: 300\n"
                                  "> print 1042\n1042: 8\n> print 1086\n1086: 400\n> print 1057\n1057: 6\n"
                                  "> print 1119\n1119: 100\n> print 1007\n1007: 10.00\n> print draw 1003\n"
                                  "draw 1003: 19 items\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "state 1120: 3")) << run.transcript;
  EXPECT_TRUE(has(read_bytes(run.file("zoq-0710.TXT")), "   300,   250,")) << run.transcript;
  EXPECT_FALSE(has(read_bytes(run.file("zoq0710.tex")), "d_{cor}")) << "710's input line names no core";
}

TEST(LocalCompressionDialog, ThePreviewScalesAndDrawsNoBarsForOneBar) {
  ProgramRun run = run_program(
      "menu 40176\nset 1090 600\npick 1037 17\npick 1051 17\nprint draw 1003\nbutton 2\n"
      "menu 40228\nset 1090 300\nprint draw 1003\n");
  const std::string& t = run.transcript;
  // W = 600 + 300 + 300 = 1200 with a bar mesh: s = 800/1200 (less than 1000/1400), so
  // that the two sizes find room outside the outline; the loaded area 400 wide.
  EXPECT_TRUE(has(t, "rectangle 300.00 433.33 700.00 566.67")) << t;
  // 709 passes counts of 1: the rectangle, its distribution area and the outline, no bars.
  const size_t plain = t.rfind("> print draw 1003\n");
  EXPECT_TRUE(has(t.substr(plain), "draw 1003: 5 items")) << t.substr(plain);
}

TEST(LocalCompressionDialog, EachModuleFromTheMenuThroughCalculateToTheViewItem) {
  struct Item {
    int menu, view;
    const char* fields;
    const char* window;
  };
  const Item items[] = {
      {kMesh, 40179, "", "window: 查看详细结果：矩形面积局压计算.out\n|  b= 200; h= 200; C25;"},
      {kSpiral, 40180, "set 1090 300\n", "window: 查看详细结果：圆形面积局压计算.out\n|  底面积超出左、右、上、下边的尺寸"},
      {kPlainRect, 40229, "", "window: 查看详细结果：素砼矩形局部受压.out\n|  底面积超出左、右、上、下边的尺寸"},
      {kPlainCircle, 40226, "set 1090 300\n", "window: 查看详细结果：素砼圆形局部受压.out\n|  底面积超出左、右、上、下边的尺寸"},
  };
  for (const Item& it : items) {
    SCOPED_TRACE(it.menu);
    ProgramRun run = run_program(Script()
                                     .menu(it.menu)
                                     .raw(it.fields)
                                     .button(dlg126::kCalculate)
                                     .button(dlg::kPaneButton)
                                     .raw("print size\n")
                                     .pick(dlg126::kLeft, 5)
                                     .raw("print size\nprint 1025\n")
                                     .button(dlg126::kClose)
                                     .menu(it.view)
                                     .raw("print window\nclose child\n"));
    EXPECT_TRUE(has(run.transcript, "> print size\nsize: 372\n> pick 1037 5\n> print size\nsize: 186\n"
                                    "> print 1025\n1025: 等待计算。。。\n"))
        << run.transcript;
    EXPECT_TRUE(has(run.transcript, it.window)) << run.transcript;
  }
}

// The sizes of the loaded area stand outside the bar mesh of 707, which crosses the band
// between the outline and the loaded area and may reach past the outline: the width 40
// units under the lowest of the outline and the mesh, the height 45 right of the
// rightmost of the outline, the distribution area and the mesh (or at 0.7 X' where that
// is further). Without a mesh (709) each stands beside its span.
using LocalCompressionPreview = PreviewTest;

TEST_F(LocalCompressionPreview, SizesStandOutsideTheBarMesh) {
  struct Case {
    const char* name;
    int module;
    LoadedArea area;
    BarMesh mesh;
    double width_y, height_x;
  };
  const Case cases[] = {
      // The mesh 300 x 400 reaches down to 300, below the outline at 360.
      {"707 200 x 200, mesh 300 x 400", 707, {200, 200, 40, 40, 40, 40}, {300, 8, 400, 6}, 260, 696},
      // The outline at 250 lies below the mesh at 340; X' 500 puts the height at 850.
      {"707 300 x 300, edges 100, mesh 320 x 320", 707, {300, 300, 100, 100, 100, 100}, {320, 8, 320, 6}, 210, 850},
      // The mesh 600 wide reaches right to 800.
      {"707 200 x 200, mesh 600 wide", 707, {200, 200, 40, 40, 40, 40}, {600, 8, 400, 6}, 260, 845},
      // No mesh: each size beside its span, in the first band outward from the loaded
      // area that holds its digits (45 units each, 70 across, 15 units of room): the bands
      // of 40 between the loaded area and the distribution area are too narrow, so the
      // width stands 51 under the outline at 360 and the height 51 right of it at 640.
      {"709 200 x 200", 709, {200, 200, 40, 40, 40, 40}, {0, 1, 0, 1}, 309, 691},
      // The distribution area's band, 200 wide under the loaded area, holds the width.
      {"709 200 x 200, edges 200", 709, {200, 200, 200, 200, 200, 200}, {0, 1, 0, 1}, 349, 651},
  };
  for (const Case& c : cases) {
    FIGLOCC(c.module, c.area, c.mesh);
    const auto numbers = of_kind(DrawKind::IntegerText);
    ASSERT_EQ(numbers.size(), 2u) << c.name;
    expect_op(numbers[0], DrawKind::IntegerText, {500, c.width_y, static_cast<double>(c.area.b)}, c.name);
    expect_op(numbers[1], DrawKind::IntegerText, {c.height_x, 500, static_cast<double>(c.area.h)}, c.name);
  }
}

}  // namespace
}  // namespace zoq::test::local_compression_test
