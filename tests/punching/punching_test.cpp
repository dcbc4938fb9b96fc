// Modules 701-704 from the menu item to their files, as a user goes: dialog 109, the
// calculate button, the result lines, the brief report, the book and the input data
// file, each compared with its golden file. Then the shared punching quantities, the
// checks of the read-back, the fill mode and the previews.
#include "punching/punching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"
#include "text/paths.h"

namespace zoq::test::punching_test {
namespace {

constexpr int kDesign = 40044;   // 701
constexpr int kPlain = 40045;    // 702
constexpr int kStirrup = 40049;  // 703
constexpr int kBent = 40167;     // 704

ModuleFiles files_of(int menu) {
  if (menu == kDesign) return {"板冲切承载力计算.out", "zoq0701.tex", "zoq-0701.TXT"};
  if (menu == kPlain) return {"无腹筋板冲切复核.out", "zoq0702.tex", "zoq-0702.TXT"};
  if (menu == kStirrup) return {"有箍筋板冲切复核.out", "zoq0703.tex", "zoq-0703.TXT"};
  return {"弯起筋板冲切复核.out", "zoq0704.tex", "zoq-0704.TXT"};
}

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

double number_after(const std::string& text, const std::string& label) {
  const size_t at = text.find(label);
  return at == std::string::npos ? -1.0 : std::strtod(text.c_str() + at + label.size(), nullptr);
}

// The defaults: B = L = 400, h 150, a 30, C25, grades 300/300, αs 20, α 30°, F 10,
// L 0, a floor slab on its column, not seismic. List positions: concrete C25 2,
// C30 3; steel 300 2, 400 4; αs 20 1, 30 2, 40 3, 非柱 4; angle 30° 1, 45° 2, 60° 3.
#define COLUMN_500 "set 1086 500\nset 1089 500\nset 1057 250\npick 1035 3\npick 1039 3\n"
#define COLUMN_400 "pick 1035 3\nset 1057 200\npick 1039 3\n"

const GoldenCase kCases[] = {
    // The worked check: h0 170, um 2280, βs 1 raised to 2, η1 1.0, η2 1.246, Ac 0.16 m².
    {"702-example", kPlain, COLUMN_400,
     {"1025: h0= 170.0mm;βh=1.000;βs=2.000;η=1.000", "1026: Um=2280.0mm", "1028: Flu=387.99kN;Qmax=Flu/Ac=2424.9kN/m^2",
      " βh= 1.00; η1=1.000; η2=1.246; η=1.000"}},
    // h0 220, um 2880, η2 1.264 above η1: Flu = 0.7 × 1.43 × 2880 × 220 = 634.2 kN.
    {"701-no-steel", kDesign, COLUMN_500 "set 1007 600\n",
     {"1025: Fl=600.0kN≤Flu=634.2kN可不配钢筋.", " Um=2(b+h0+h+h0)=2×(  500+ 220.+  500+ 220.)=  2880.mm"}},
    // Flim = 1.2 × 1.43 × 2880 × 220 = 1087.3 kN; Asvu = (900000 − 453024)/(0.8 × 270),
    // Asbu = the same over 0.8 × 270 × sin 45°.
    {"701-stirrups-or-bent-bars", kDesign, COLUMN_500 "pick 1040 2\nset 1007 900\n",
     {"1025: Fl=900.0＞Flu=634.2kN需要配钢筋.", "1026: 1.2×Ft×η×Um×h0=1087.3kN＞Fl,板厚满足配筋要求。",
      "1028: Asvu=2069.3mm^2(如仅配箍筋);Asbu=2926.5mm^2(仅配弯起筋)", " α= 45; SINα= 0.707"}},
    // Worked by hand (GB 50010 6.5.4): a column 1000 × 1000 on a slab 250 (h0 220), C30,
    // Fl 1700. um = 4880, η2 = 0.5 + 40 × 220 / (4 × 4880) = 0.9508: Flu = 1021.8 kN, Flim =
    // 1751.7 kN, Asvu = (1700000 - 0.5 × 1.43 × 0.9508 × 4880 × 220) / 216 = 4491.3 mm². The
    // steel of 1.5 h0 = 330 leaves at 2 h0 = 440 from the faces um = 4000 + 8 × 440 = 7520,
    // η2 = 0.7926, 0.7 × 1.43 × 0.7926 × 7520 × 220 = 1312.5 kN < 1700; the perimeter that
    // carries it: 1001 × 220 × 10⁻³ (0.5 u + 2200) = 1700 gives u = 11039, 880 mm from the
    // faces: the steel reaches 880 - 110 = 770 mm (3.50 h0) (before: 1.5 h0 named alone).
    {"701-steel-beyond-one-and-a-half-h0", kDesign,
     "set 1086 1000\nset 1089 1000\nset 1057 250\npick 1035 3\npick 1039 3\nset 1007 1700\n",
     {"1026: 1.2×Ft×η×Um×h0=1751.7kN＞Fl,板厚满足配筋要求。配筋区≥770mm",
      " 6.5.4条:配筋区(1.5h0)以外0.5h0处Um=  7520.mm,η=0.793,Flu=  1312.5kN<Fl,抗冲切钢筋应自柱边向外配置至  770mm(3.50h0)"}},
    {"701-beyond-limit", kDesign, COLUMN_500 "set 1007 1200\n",
     {"1025: Fl=1200.0＞Flu=634.2kN需要配钢筋.", "1026: Fl＞1.2FtηumH0=1087.3kN不满足配筋的截面条件."}},
    // Seismic (γRE 0.85): Flu 447.7 kN, Flim 767.5 kN, Asvu = (595000 − 271814.4)/216.
    {"701-seismic", kDesign, COLUMN_500 "check 1060 1\nset 1007 700\n",
     {"1025: Fl=700.0＞Flu=447.7kN需要配钢筋.", "1026: 0.72×Ft×η×Um×h0/0.85=767.5kN＞Fl,板厚满足配筋要求。",
      "1028: Asvu=1496.2mm^2(仅配箍筋)"}},
    // A local load on a circle of 400 mm, no column, 100 mm deducted:
    // um = 3.1416 × 570 − 100 = 1690.7; αs 40 away from columns: η2 = 0.5 + 40 × 170/
    // (4 × 1690.7) = 1.51 above η1 = 1.0.
    {"701-circle-with-opening", kDesign,
     "set 1086 0\nset 1089 400\nset 1057 200\npick 1035 3\npick 1039 4\nset 1059 100\nset 1007 300\nradio 1110 2\n",
     {"1025: Fl=300.0＞Flu=287.7kN需要配钢筋.", " 非柱:局部荷载不作用于柱上,按第6.5.1条取中柱的αs=40",
      "1028: Asvu=437.5mm^2(如仅配箍筋);Asbu=874.9mm^2(仅配弯起筋)"}},
    // Worked by hand: a load on 1000 × 1000 that stands on no column (非柱), slab 100
    // (h0 70), C30, Fl 250. um = 2 × (1000 + 1000 + 140) = 4280, βs 1 raised to 2, η1 =
    // 1.0; 6.5.1 takes the smaller of η1 and η2 for every load, with the αs of an
    // interior column away from columns: η2 = 0.5 + 40 × 70/(4 × 4280) = 0.664, so Flu =
    // 0.7 × 1.43 × 0.664 × 4280 × 70 = 199.0 kN < 250: steel is needed, which a slab of
    // 100 cannot take (9.1.11). It took η = η1: Flu 299.9 kN and "可不配钢筋".
    {"701-load-away-from-columns", kDesign,
     "set 1086 1000\nset 1089 1000\nset 1057 100\npick 1035 3\npick 1039 4\nset 1007 250\nradio 1110 2\n",
     {"1025: Fl=250.0＞Flu=199.0kN需要配钢筋.", "1026: 板厚h<150mm不能配置抗冲切钢筋,需加厚楼板.",
      " η2=0.5+αs×h0/(4×u_m)=0.5+40×    70/(4×  4280.)= 0.66"}},
    // Seismic, αs 20: a corner column, whose section is the arc of the circle at h0/2
    // inside the two free edges: φ = arccos(400/570) = 0.7929, um = 570/2 × (4.7124 − 2 ×
    // 0.7929) = 891.1 (all round 3.1416 × 570 = 1790.7); η2 = 0.5 + 20 × 170/(4 × 891.1)
    // = 1.454, η 1.0; Flu = 0.42 × 1.43 × 891.1 × 170/0.85 = 107.03 kN (209.65).
    {"702-circle-seismic", kPlain, "set 1086 0\nset 1089 400\nset 1057 200\npick 1035 3\ncheck 1060 1\n",
     {"1026: Um=891.1mm", "1025: h0= 170.0mm;βh=1.000;βs=2.000;η=1.000", "1028: Flu=107.03kN;Qmax=Flu/Ac=851.7kN/m^2"}},
    // 0.5 × 1.43 × 2280 × 170 + 0.8 × 270 × 2000 = 709.1 kN above Flim = 665.1 kN. Worked
    // by hand (GB 50010 6.5.4): 0.5 h0 beyond stirrups of 1.5 h0 (9.1.11), at 340 mm, um =
    // 1600 + 8 × 340 = 4320, η2 = 0.5 + 40 × 170/(4 × 4320) = 0.8935: 0.7 × 1.43 × 0.8935 ×
    // 4320 × 170 = 656.86 kN governs, as long as the stirrups do not reach 268 mm, where
    // 1.001 × 170 × (0.5 u + 1700) = 665.1 kN (u 4417: 352 mm − 85). It gave 665.12 kN.
    {"703-capped", kStirrup, COLUMN_400 "set 1007 2000\n",
     {"1028: Flu=656.86kN(6.5.4条:配筋区1.5h0以外0.5h0处截面控制)", " Flu>Flu,max, 取Flu=Flu,max=  665.1kN",
      "<Flu=  665.1kN,取Flu=  656.9kN(配筋区自柱边≥  268mm时不控制)"}},
    // h 1400: βh 0.95, which 6.5.3 and 11.9.4 do not take; βs 900/600 = 1.5 raised to 2;
    // seismic: (0.3 × 1.43 × 8480 × 1370 + 0.8 × 270 × 1000)/0.85 = 6117.6 kN (5824.4 with
    // βh), within 0.72 × 1.43 × 8480 × 1370/0.85 = 14072.3 kN.
    {"703-thick-seismic", kStirrup,
     "set 1086 600\nset 1089 900\nset 1057 1400\npick 1035 3\npick 1039 3\ncheck 1060 1\nset 1007 1000\n",
     {"1025: h0=1370.0mm;βh=0.950;βs=2.000;η=1.000", "1028: Flu=6117.59kN, Flu≤Flu,max"}},
    // Seismic: the bent-up bars are not counted, 0.3 × 1.43 × 2280 × 170/0.85.
    {"704-seismic", kBent, COLUMN_400 "check 1060 1\nset 1007 500\n",
     {"1028: Flu=195.62kN, Flu≤Flu,max", " Flu=0.3Ft×η×Um×h0/0.85"}},
    // h 2000: βh 0.9, not taken by 6.5.3; βs 2.5 gives η1 0.88; 60°, grade 400, 200 mm
    // deducted: 0.5 × 1.43 × 0.88 × 10480 × 1970 + 0.8 × 360 × 800 × sin 60° = 13189.7 kN.
    {"704-thick-60", kBent,
     "set 1086 400\nset 1089 1000\nset 1057 2000\npick 1035 3\npick 1039 3\npick 1036 4\npick 1040 3\n"
     "set 1059 200\nset 1007 800\n",
     {"1025: h0=1970.0mm;βh=0.900;βs=2.500;η=0.880", "1026: Um=10480.0mm"}},
    // 300 × 300, h 180: Flu = 0.7 × 1.43 × 1800 × 150 = 270270 N and Flim = 463320 N
    // come out exact in single precision; a load equal to either is on the passing side.
    {"701-load-at-capacity", kDesign, "set 1086 300\nset 1089 300\nset 1057 180\npick 1035 3\npick 1039 3\nset 1007 270.27\n",
     {"1025: Fl=270.3kN≤Flu=270.3kN可不配钢筋."}},
    {"701-load-at-limit", kDesign, "set 1086 300\nset 1089 300\nset 1057 180\npick 1035 3\npick 1039 3\nset 1007 463.32\n",
     {"1026: 1.2×Ft×η×Um×h0=463.3kN＞Fl,板厚满足配筋要求。", "Asvu=  1251.3mm^2(如仅配箍筋)"}},
    // Worked by hand: a column typed wider than long, 800 × 300, h 200, C30, αs 40.
    // βs = 800/300 = 2.67 (long over short side), η1 = 0.4 + 1.2/2.67 = 0.85 below
    // η2 = 0.5 + 40 × 170/(4 × 2880) = 1.09: Flu = 0.7 × 1.43 × 0.85 × 2880 × 170 =
    // 416.6 kN < 450, so steel is needed: Asvu = (450000 − 0.5 × 1.43 × 0.85 × 2880 ×
    // 170)/(0.8 × 270) = 705.8, Asbu = 705.8/sin 30° = 1411.5. With βs = 300/800 raised
    // to 2 it gave η 1.0 and Flu 490.1 kN, 17.6 % too high: no steel.
    {"701-column-wider-than-long", kDesign, "set 1086 800\nset 1089 300\nset 1057 200\npick 1035 3\npick 1039 3\nset 1007 450\n",
     {"1025: Fl=450.0＞Flu=416.6kN需要配钢筋.", " ho= 170.0mm; bb=  1140.mm; um=  2880.mm; βs= 2.67",
      " η1=0.4+1.2/βs=0.4+1.2/ 2.67= 0.85", "1028: Asvu=705.8mm^2(如仅配箍筋);Asbu=1411.5mm^2(仅配弯起筋)"}},
    // Worked by hand: an edge column 400 × 600 on h 200 (h0 170), C30, αs 30, Fl 400. The
    // critical section ends at the free edge, flush with the column's outer face: three
    // sides, the long one along the edge, um = 2 × (400 + 85) + 600 + 170 = 1740 (2680 all
    // round); βs 1.5 raised to 2, η1 1.0, η2 = 0.5 + 30 × 170/(4 × 1740) = 1.233, η 1.0;
    // Flu = 0.7 × 1.43 × 1740 × 170 = 296.1 kN < 400, so steel is needed: Flim = 1.2 ×
    // 1.43 × 1740 × 170 = 507.6 kN, Asvu = (400000 − 0.5 × 1.43 × 1740 × 170)/(0.8 × 270)
    // = 872.7 mm², Asbu = 188503/(0.8 × 270 × 0.5) = 1745.4 mm². All round it had η2
    // 0.976 and Flu 445.0 kN: no steel.
    {"701-edge-column", kDesign, "set 1086 400\nset 1089 600\nset 1057 200\npick 1035 3\npick 1039 2\nset 1007 400\n",
     {" 边柱临界截面取三边:Um=2×(  400+ 85.0)+  600+ 170.=  1740.mm", "1025: Fl=400.0＞Flu=296.1kN需要配钢筋.",
      "1026: 1.2×Ft×η×Um×h0=507.6kN＞Fl,板厚满足配筋要求。", "1028: Asvu=872.7mm^2(如仅配箍筋);Asbu=1745.4mm^2(仅配弯起筋)"}},
    // Worked by hand: stirrups of 500 mm² in a slab 120 thick (h0 90) at an interior
    // column 400 × 400, C30: um = 2 × (800 + 180) = 1960, η2 = 0.5 + 40 × 90/7840 = 0.959;
    // the slab is thinner than the 150 mm that 9.1.11 asks of punching reinforcement, so
    // Flu = 0.7 × 1.43 × 0.959 × 1960 × 90 = 169.4 kN. It counted the stirrups: 0.5 × 1.43
    // × 0.959 × 1960 × 90 + 0.8 × 270 × 500 = 229.0 kN.
    {"703-thin-slab", kStirrup, "set 1057 120\npick 1035 3\npick 1039 3\nset 1007 500\n",
     {"1028: Flu=169.37kN(h<150mm,箍筋不计入)", " 板厚h= 120mm<150mm,配置抗冲切钢筋的板厚度不应小于150mm(第9.1.11条),箍筋不计入受冲切承载力."}},
    // Worked by hand (GB 50010 Table 9.1.2): the defaults, a floor slab on a corner column
    // 400 × 400, C25, Fl 10, on a slab of 149 (h0 119): um = 400 + 59.5 + 400 + 59.5 = 919,
    // η 1.0, Flu = 0.7 × 1.27 × 919 × 119 = 97.2 kN, no steel; a flat slab of 149 < 150 mm
    // fails the table, in the third result line and both files (it said nothing).
    {"701-flat-slab-149", kDesign, "set 1057 149\n",
     {"1025: Fl=10.0kN≤Flu=97.2kN可不配钢筋.", "1028: 无梁楼板h=149mm<150mm,不满足表9.1.2,需加厚楼板"}},
    // Worked by hand (GB 50010 6.5.3-2): 701 on a column 600 × 900 on a slab of 1400 (h0
    // 1370, βh 0.95), C30, Fl 15000 designs Asvu = (15000000 − 0.5 × 1.43 × 8480 × 1370)/
    // (0.8 × 270) = 30988.0 mm² (printed to 0.1); 703 with those stirrups rates the slab at
    // 0.5 × 1.43 × 8480 × 1370 + 0.8 × 270 × 30988.0 = 8306584 + 6693408 N = 14999.99 kN,
    // within 1.2 × 1.43 × 8480 × 1370 = 19935.8 kN. With βh in both it rated it at 0.95 ×
    // 8306584 + 6693408 N = 14584.7 kN, 2.8 % below the load it was designed for.
    // Worked by hand (GB 50010 6.5.4): the stirrups that 701 designs for Fl 1700 at a column
    // 1000 × 1000 on a slab 250 (h0 220), C30: 0.5 × 1.43 × 0.9508 × 4880 × 220 + 0.8 × 270 ×
    // 4491.3 = 729.87 + 970.12 = 1699.99 kN, within 1.2 × 1.43 × 0.9508 × 4880 × 220 = 1751.7
    // kN. The dialog gives no extent of the stirrups: the least of 9.1.11, 1.5 h0 = 330 mm;
    // 0.5 h0 beyond it, at 440 mm, um = 4000 + 8 × 440 = 7520, η2 = 0.5 + 40 × 220/(4 × 7520)
    // = 0.79255: 0.7 × 1.43 × 0.79255 × 7520 × 220 = 1312.51 kN governs, and the stirrups carry
    // their 1699.99 kN where they reach 770 mm, as 701 designs them (it rated the slab at
    // 1699.99 kN).
    {"703-outside-the-steel", kStirrup,
     "set 1086 1000\nset 1089 1000\nset 1057 250\npick 1035 3\npick 1039 3\nset 1007 4491.3\n",
     {"1028: Flu=1312.51kN(6.5.4条:配筋区1.5h0以外0.5h0处截面控制)",
      " 6.5.4条:配筋区取1.5h0(第9.1.11条最小值),其外0.5h0处Um=  7520.mm,η=0.793,Flu= 1312.5kN<Flu= 1700.0kN,"
      "取Flu= 1312.5kN(配筋区自柱边≥  770mm时不控制)"}},
    {"703-rates-the-design-of-701", kStirrup,
     "set 1086 600\nset 1089 900\nset 1057 1400\npick 1035 3\npick 1039 3\nset 1007 30988.0\n",
     {"1028: Flu=14999.99kN, Flu≤Flu,max"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(Script().menu(c.menu).raw(c.fields).button(dlg109::kCalculate).print(dlg::kResult)
                                   .print(dlg::kResult2).print(dlg109::kResult3).print(dlg109::kReport));
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("punching", c.name), files_of(c.menu));
}
ZOQ_GOLDEN_CASES(Punching, "punching", kCases, golden_run);

// GB 50010 6.5.4 in the design of 701, worked here from the clause: outside the punching
// steel, which stands at least 1.5 h0 out from the faces (9.1.11), the slab carries Fl by
// 6.5.1 on the perimeter 0.5 h0 beyond it, 0.7 ft η um h0 (C30, h 250, as 30: h0 220; η
// the smaller of 1.0 and 0.5 + αs h0 / (4 um)). um at a distance d from the faces: 2(b +
// h) + 8d all round, 2 short + long + 4d at an edge column. Where the perimeter at 2 h0
// carries Fl the steel of 1.5 h0 holds; else it reaches d - 0.5 h0, with d the perimeter's
// distance that carries Fl.
struct OuterCase {
  const char* name;
  int b, h, alpha_s;  // αs list position: 20 1, 30 2, 40 3
  double fl;          // kN
};

const OuterCase kOuterCases[] = {
    {"interior 1000, Fl 1300", 1000, 1000, 3, 1300.0}, {"interior 1000, Fl 1313", 1000, 1000, 3, 1313.0},
    {"interior 1000, Fl 1700", 1000, 1000, 3, 1700.0}, {"edge 400 x 600, Fl 450", 400, 600, 2, 450.0},
    {"edge 400 x 600, Fl 600", 400, 600, 2, 600.0},
};

void check_outer(const OuterCase& c) {
  const double h0 = 220.0, ft = 1.43;
  const int alpha = c.alpha_s == 2 ? 30 : 40;
  const auto perimeter = [&](double d) {
    return alpha == 30 ? 2.0 * std::min(c.b, c.h) + std::max(c.b, c.h) + 4.0 * d : 2.0 * (c.b + c.h) + 8.0 * d;
  };
  const auto capacity = [&](double d) {
    const double u = perimeter(d);
    return 0.7 * ft * std::min(1.0, 0.5 + alpha * h0 / (4.0 * u)) * u * h0 / 1000.0;
  };
  char load[32];
  std::snprintf(load, sizeof load, "%.2f", c.fl);
  const ProgramRun run = run_in_process(Script()
                                            .menu(kDesign)
                                            .set(dlg109::kB, c.b)
                                            .set(dlg109::kH, c.h)
                                            .set(dlg109::kSlab, 250)
                                            .pick(dlg109::kConcrete, 3)
                                            .pick(dlg109::kColumn, c.alpha_s)
                                            .set(dlg109::kLoad, load)
                                            .button(dlg109::kCalculate)
                                            .print(dlg::kResult2)
                                            .print(dlg109::kReport));
  const std::string& t = run.transcript;
  ASSERT_TRUE(has(t, "6.5.4条:配筋区(1.5h0)以外0.5h0处")) << t;
  if (c.fl <= capacity(2.0 * h0)) {
    EXPECT_TRUE(has(t, "kN≥Fl")) << t;
    EXPECT_FALSE(has(t, "配筋区≥")) << t;
    return;
  }
  double lo = 2.0 * h0, hi = 20.0 * h0;
  for (int i = 0; i < 100; ++i) (capacity(0.5 * (lo + hi)) < c.fl ? lo : hi) = 0.5 * (lo + hi);
  const long extent = std::lround(std::ceil(hi - 0.5 * h0));
  const std::string shown = "配筋区≥";
  const size_t at = t.find(shown);
  ASSERT_NE(at, std::string::npos) << t;
  EXPECT_NEAR(std::atol(t.c_str() + at + shown.size()), extent, 1) << t;
}
ZOQ_CASE_TESTS(PunchingOuterPerimeter, TheSteelReachesWhereTheSlabCarriesTheLoad, kOuterCases, check_outer);

// GB 50010 6.5.4 in the checks 703 and 704, worked here from the clauses on a slab 250
// (h0 220), C30 (ft 1.43), bars of 300 (fyv = fy = 270) bent up at 30°: the section of the
// steel carries 0.5 ft η um h0 + 0.8 fyv Asvu (or + 0.8 fy Asbu sin 30°), at most 1.2 ft η
// um h0 (seismic (0.3 ft η um h0 + 0.8 fyv Asvu)/0.85, the bent-up bars not counted, at
// most 0.72 ft η um h0/0.85); the dialog gives no extent of the steel, which the checks
// take at the least of 9.1.11, 1.5 h0: the perimeter 0.5 h0 beyond it, at 2 h0, carries
// 0.7 ft η u h0 (0.42 ft η u h0/0.85). The slab's capacity is the lesser of the two, and
// where the outer one governs the steel carries its own where it reaches d - 0.5 h0, d
// the distance whose perimeter carries it. Perimeters at a distance d from the faces:
// 2(b + l) + 8d all round, 2 short + long + 4d at an edge, short + long + 2d at a corner,
// π(D + 2d) of a circle; um is that at d = h0/2; η the smaller of 0.4 + 1.2/βs and 0.5 +
// αs h0/(4u).
struct OutsideCheckCase {
  const char* name;
  int menu;
  int b, l;       // b 0: a circle of diameter l
  int position;   // αs: 20 1, 30 2, 40 3
  bool seismic;
  double area;    // Asvu or Asbu, mm²
};

const OutsideCheckCase kOutsideCheckCases[] = {
    {"703 interior, the stirrups' section governs", kStirrup, 1000, 1000, 3, false, 2000},
    {"703 interior, the perimeter outside governs", kStirrup, 1000, 1000, 3, false, 3200},
    {"703 interior, held to the limit, outside governs", kStirrup, 1000, 1000, 3, false, 6000},
    {"703 interior seismic, outside governs", kStirrup, 1000, 1000, 3, true, 3000},
    {"703 interior seismic, the stirrups govern", kStirrup, 1000, 1000, 3, true, 1500},
    {"703 corner, the stirrups govern", kStirrup, 400, 600, 1, false, 800},
    {"703 corner, outside governs", kStirrup, 400, 600, 1, false, 1200},
    {"703 edge at the limit", kStirrup, 400, 600, 2, false, 2500},
    {"703 circle, outside governs", kStirrup, 0, 1000, 3, false, 3000},
    {"704 interior, the bars govern", kBent, 1000, 1000, 3, false, 4000},
    {"704 interior, outside governs", kBent, 1000, 1000, 3, false, 6000},
    {"704 interior seismic, bars not counted", kBent, 1000, 1000, 3, true, 6000},
};

void check_outside(const OutsideCheckCase& c) {
  const double h0 = 220.0, ft = 1.43, pi = 3.14159265358979;
  const int alpha = 10 + 10 * c.position;
  const double s = std::min(c.b, c.l), l = std::max(c.b, c.l);
  const auto perimeter = [&](double d) {
    if (c.b == 0) return pi * (c.l + 2.0 * d);
    if (alpha == 30) return 2.0 * s + l + 4.0 * d;
    if (alpha == 20) return s + l + 2.0 * d;
    return 2.0 * (s + l) + 8.0 * d;
  };
  const double beta_s = c.b == 0 ? 2.0 : std::max(2.0, l / s);
  const auto eta = [&](double u) { return std::min(0.4 + 1.2 / beta_s, 0.5 + alpha * h0 / (4.0 * u)); };
  const double um = perimeter(0.5 * h0);
  const double base = ft * eta(um) * um * h0;
  const double steel = c.menu == kStirrup ? 0.8 * 270.0 * c.area : (c.seismic ? 0.0 : 0.8 * 270.0 * c.area * 0.5);
  const double own = c.seismic ? std::min((0.3 * base + steel) / 0.85, 0.72 * base / 0.85) : std::min(0.5 * base + steel, 1.2 * base);
  const auto outer = [&](double d) {
    const double u = perimeter(d);
    return (c.seismic ? 0.42 / 0.85 : 0.7) * ft * eta(u) * u * h0;
  };
  char area[32];
  std::snprintf(area, sizeof area, "%.1f", c.area);
  const ProgramRun run = run_in_process(Script()
                                            .menu(c.menu)
                                            .set(dlg109::kB, c.b)
                                            .set(dlg109::kH, c.l)
                                            .set(dlg109::kSlab, 250)
                                            .pick(dlg109::kConcrete, 3)
                                            .pick(dlg109::kColumn, c.position)
                                            .check(dlg109::kSeismic, c.seismic)
                                            .set(dlg109::kLoad, area)
                                            .button(dlg109::kCalculate)
                                            .print(dlg109::kResult3)
                                            .print(dlg109::kReport));
  const std::string& t = run.transcript;
  ASSERT_TRUE(has(t, "6.5.4条:配筋区取1.5h0(第9.1.11条最小值),其外0.5h0处")) << t;
  const double at = outer(2.0 * h0);
  // The capacity of the third result line: "Flu=…", or the limit taken ("取Flu=Flu,max=…").
  const std::string third = t.substr(t.find("1028: "), t.find('\n', t.find("1028: ")) - t.find("1028: "));
  const double shown = third.find("取Flu=Flu,max=") != std::string::npos ? number_after(third, "取Flu=Flu,max=")
                                                                       : number_after(third, "Flu=");
  EXPECT_NEAR(shown, std::min(own, at) / 1000.0, 0.006 + 2e-5 * own / 1000.0) << t;
  EXPECT_EQ(has(t, "(6.5.4条:配筋区1.5h0以外0.5h0处截面控制)"), at < own) << t;
  if (at >= own) return;
  double lo = 2.0 * h0, hi = 20.0 * h0;
  for (int i = 0; i < 100; ++i) (outer(0.5 * (lo + hi)) < own ? lo : hi) = 0.5 * (lo + hi);
  EXPECT_NEAR(number_after(t, "(配筋区自柱边≥"), std::ceil(hi - 0.5 * h0), 1) << t;
}
ZOQ_CASE_TESTS(PunchingOutsideTheSteel, TheChecksTakeTheLesserOfTheSteelAndTheSlabBeyondIt, kOutsideCheckCases,
               check_outside);

// ------------------------------------------------------------------ shared quantities

TEST(PunchingQuantities, BetaHBySlabThickness) {
  struct Row {
    int h;
    float beta_h;
  };
  for (const Row& r : {Row{100, 1.0f}, Row{800, 1.0f}, Row{1400, 0.95f}, Row{2000, 0.9f}, Row{2500, 0.9f}}) {
    EXPECT_FLOAT_EQ(punching_beta_h(r.h), r.beta_h) << r.h;
  }
}

TEST(PunchingQuantities, PerimeterAndEta) {
  // βs is the long side over the short side, whichever is typed first.
  for (const Perimeter& p : {rectangle_perimeter(800, 300, 170.0f), rectangle_perimeter(300, 800, 170.0f)}) {
    EXPECT_NEAR(p.beta_s, 2.6667f, 1e-4f);
    EXPECT_NEAR(p.beta_s_used, 2.6667f, 1e-4f);
    EXPECT_FLOAT_EQ(p.um, 2880.0f);
  }
  const Perimeter square = rectangle_perimeter(400, 400, 170.0f);
  EXPECT_FLOAT_EQ(square.bb, 740.0f);
  EXPECT_FLOAT_EQ(square.um, 2280.0f);
  EXPECT_FLOAT_EQ(square.beta_s, 1.0f);
  EXPECT_FLOAT_EQ(square.beta_s_used, 2.0f);
  EXPECT_NEAR(circle_perimeter(400, 170.0f).um, 1790.71f, 0.01f);
  // αs 40 on a small perimeter: η2 above η1, η = η1; on a large one η2 governs.
  const EtaFactors small = punching_eta(2.0f, 40, 170.0f, 2280.0f);
  EXPECT_TRUE(small.column);
  EXPECT_NEAR(small.eta2, 1.2456f, 1e-4f);
  EXPECT_FLOAT_EQ(small.eta, 1.0f);
  const EtaFactors large = punching_eta(2.0f, 20, 170.0f, 8000.0f);
  EXPECT_NEAR(large.eta, 0.6063f, 1e-4f);
  // 99: no column; η2 with the αs of an interior column, above η1 on a small perimeter
  // and below it on a large one.
  const EtaFactors load = punching_eta(3.0f, 99, 170.0f, 2280.0f);
  EXPECT_FALSE(load.column);
  EXPECT_EQ(load.alpha_s, 40);
  EXPECT_FLOAT_EQ(load.eta, 0.8f);
  EXPECT_NEAR(punching_eta(2.0f, 99, 70.0f, 4280.0f).eta, 0.66355f, 1e-5f);
}

// ------------------------------------------------------------------ edge and corner columns

// The punching capacity of a slab without web reinforcement, 702, worked here from
// GB 50010 6.5.1: um the least perimeter at h0/2 from the loaded area. All round at an
// interior column and for a load that is not a column; at an edge column (αs 30) the
// section ends at the free edge flush with the column's outer face, three sides with
// the edge along whichever side gives the less; at a corner column (αs 20) two. Of a
// circle the arc of radius (D + h0)/2 that stays inside the free edges (tangent to the
// column) on the side away from them, found here by walking along it. η1 = 0.4 + 1.2/βs
// (βs the long over the short side, 2 at least, 2 for a circle), η2 = 0.5 + αs h0/(4 um)
// (αs 40 for a load on no column) and η the less; Flu = 0.7 βh ft η um h0 with βh 1 up
// to h = 800.
struct PerimeterCase {
  const char* name;
  int b, l;     // b 0: a circle of diameter l
  int h;
  int alpha_s;  // 20, 30, 40, 99
};

const PerimeterCase kPerimeterCases[] = {
    {"interior 400 x 400", 400, 400, 200, 40},
    {"edge 400 x 400", 400, 400, 200, 30},
    {"corner 400 x 400", 400, 400, 200, 20},
    {"no column 400 x 400", 400, 400, 200, 99},
    {"no column 1000 x 1000 on h0 70", 1000, 1000, 100, 99},
    {"no column circle 1000 on h0 120", 0, 1000, 150, 99},
    {"edge 300 x 600", 300, 600, 250, 30},
    {"edge 600 x 300", 600, 300, 250, 30},
    {"corner 300 x 900", 300, 900, 250, 20},
    {"interior circle 400", 0, 400, 200, 40},
    {"edge circle 400", 0, 400, 200, 30},
    {"corner circle 400", 0, 400, 200, 20},
    {"corner circle 300 on h0 270", 0, 300, 300, 20},
    {"corner circle 800 on h0 170", 0, 800, 200, 20},
};

// The arc of a circle of radius r about the origin inside y ≥ −c (and x ≥ −c for two
// free edges), walked from the point farthest from the edges both ways.
double arc_inside(double r, double c, int edges) {
  const double step = 1.0e-5;
  const double start = edges == 1 ? 1.5707963267949 : 0.785398163397448;
  auto inside = [&](double t) { return r * std::sin(t) >= -c && (edges == 1 || r * std::cos(t) >= -c); };
  double swept = 0.0;
  for (double t = start; inside(t) && swept < 7.0; t += step) swept += step;
  for (double t = start - step; inside(t) && swept < 7.0; t -= step) swept += step;
  return r * swept;
}

struct PerimeterExpected {
  double um, flu;  // mm, kN
};

PerimeterExpected perimeter_by_the_clause(const PerimeterCase& c) {
  const double h0 = c.h - 30.0, ft = 1.43;
  double um = 0.0, beta_s = 2.0;
  const int edges = c.alpha_s == 30 ? 1 : c.alpha_s == 20 ? 2 : 0;
  if (c.b == 0) {
    um = edges == 0 ? 3.14159265358979 * (c.l + h0) : arc_inside((c.l + h0) / 2.0, c.l / 2.0, edges);
  } else {
    beta_s = std::max(2.0, double(std::max(c.b, c.l)) / std::min(c.b, c.l));
    if (edges == 0) um = 2.0 * (c.b + h0) + 2.0 * (c.l + h0);
    if (edges == 1) um = std::min(c.b + h0 + 2.0 * (c.l + h0 / 2.0), c.l + h0 + 2.0 * (c.b + h0 / 2.0));
    if (edges == 2) um = c.b + h0 / 2.0 + c.l + h0 / 2.0;
  }
  const double alpha_s = c.alpha_s < 50 ? c.alpha_s : 40.0;
  const double eta = std::min(0.4 + 1.2 / beta_s, 0.5 + alpha_s * h0 / (4.0 * um));
  return {um, 0.7 * ft * eta * um * h0 / 1000.0};
}

int column_position(int alpha_s) { return alpha_s == 20 ? 1 : alpha_s == 30 ? 2 : alpha_s == 40 ? 3 : 4; }

void check_perimeter(const PerimeterCase& c) {
  const PerimeterExpected e = perimeter_by_the_clause(c);
  ProgramRun run = run_in_process(Script()
                                      .menu(kPlain)
                                      .set(dlg109::kB, c.b)
                                      .set(dlg109::kH, c.l)
                                      .set(dlg109::kSlab, c.h)
                                      .pick(dlg109::kConcrete, 3)
                                      .pick(dlg109::kColumn, column_position(c.alpha_s))
                                      .button(dlg109::kCalculate)
                                      .print(dlg::kResult2)
                                      .print(dlg109::kResult3));
  EXPECT_NEAR(number_after(run.transcript, "1026: Um="), e.um, 0.06) << run.transcript;
  EXPECT_NEAR(number_after(run.transcript, "1028: Flu="), e.flu, 0.006 + 2e-5 * e.flu) << run.transcript;
}
ZOQ_CASE_TESTS(PunchingPerimeter, TheLeastPerimeterAtEdgesAndCorners, kPerimeterCases, check_perimeter);

// ------------------------------------------------------------------ thin slabs

// Stirrups and bent-up bars carry punching (6.5.3) only in a slab of at least 150 mm
// (9.1.11), worked here from the clauses at an interior column 400 × 400, a 30, C30,
// grade 300 steel (fyv = fy = 270), bent up at 30°: base = ft η um h0 with um = 2(800 +
// 2h0) and η = min(1, 0.5 + 40 h0/(4 um)). 703 and 704: below 150 mm Flu = 0.7 base,
// else 0.5 base + 0.8 fyv Asvu (or 0.8 fy Asbu sin 30°), at most 1.2 base; 701: a load
// above 0.7 base asks Asvu = (Fl − 0.5 base)/(0.8 fyv) within 1.2 base, and below 150 mm
// a thicker slab.
struct ThinCase {
  const char* name;
  int menu;
  int h;
  double value;  // 701 Fl (kN), 703 Asvu, 704 Asbu (mm²)
};

const ThinCase kThinCases[] = {
    {"703 h 140", kStirrup, 140, 400}, {"703 h 149", kStirrup, 149, 400}, {"703 h 150", kStirrup, 150, 400},
    {"703 h 200", kStirrup, 200, 400}, {"704 h 149", kBent, 149, 600},    {"704 h 150", kBent, 150, 600},
    {"701 h 140", kDesign, 140, 300},  {"701 h 149", kDesign, 149, 300},  {"701 h 150", kDesign, 150, 300},
};

void check_thin(const ThinCase& c) {
  const double h0 = c.h - 30.0, um = 2.0 * (800.0 + 2.0 * h0);
  const double base = 1.43 * std::min(1.0, 0.5 + 40.0 * h0 / (4.0 * um)) * um * h0;
  const bool thin = c.h < 150;
  ProgramRun run = run_in_process(Script()
                                      .menu(c.menu)
                                      .set(dlg109::kSlab, c.h)
                                      .pick(dlg109::kConcrete, 3)
                                      .pick(dlg109::kColumn, 3)
                                      .set(dlg109::kLoad, std::to_string(c.value))
                                      .button(dlg109::kCalculate)
                                      .print(dlg::kResult2)
                                      .print(dlg109::kResult3));
  const std::string& t = run.transcript;
  if (c.menu == kDesign) {
    ASSERT_GT(c.value * 1000.0, 0.7 * base) << "the case asks for steel";
    EXPECT_EQ(has(t, "1026: 板厚h<150mm不能配置抗冲切钢筋,需加厚楼板."), thin) << t;
    if (!thin) {
      EXPECT_NEAR(number_after(t, "1028: Asvu="), (c.value * 1000.0 - 0.5 * base) / 216.0, 0.06) << t;
    }
    return;
  }
  const double steel = c.menu == kStirrup ? 0.8 * 270.0 * c.value : 0.8 * 270.0 * c.value * 0.5;
  const double flu = thin ? 0.7 * base : std::min(0.5 * base + steel, 1.2 * base);
  EXPECT_NEAR(number_after(t, "1028: Flu="), flu / 1000.0, 0.006) << t;
  EXPECT_EQ(has(t, "(h<150mm,"), thin) << t;
}
ZOQ_CASE_TESTS(PunchingThinSlab, ReinforcementOnlyFrom150mm, kThinCases, check_thin);

// ------------------------------------------------------------------ flat slabs

// GB 50010 Table 9.1.2: a flat slab 不应小于150mm. The slab of 701-704 is a flat slab
// where its column carries it: a floor slab on its column (楼盖顶板, radio position 1) at a
// column's αs (list positions 1-3); a local load on a slab (position 2) or a load on no
// column (非柱, 4) leaves the kind of slab open. The verdict is said in a result line and
// the brief report; the calculation goes on.
struct FlatCase {
  const char* name;
  int menu;
  int h;
  int kind;    // radio 1110: 1 a floor slab on its column, 2 a local load on the slab
  int column;  // list 1039: αs 20, 30, 40 at 1-3, 非柱 at 4
};

const FlatCase kFlatCases[] = {
    {"701 at 149", kDesign, 149, 1, 3},
    {"701 at 150", kDesign, 150, 1, 3},
    {"702 at 149 at an edge column", kPlain, 149, 1, 2},
    {"702 at 150 at an edge column", kPlain, 150, 1, 2},
    {"703 at 149 at a corner column", kStirrup, 149, 1, 1},
    {"704 at 149", kBent, 149, 1, 3},
    {"701 at 149 under a local load", kDesign, 149, 2, 3},
    {"702 at 120 on no column", kPlain, 120, 1, 4},
};

void check_flat(const FlatCase& c) {
  const bool flat = c.kind == 1 && c.column < 4;
  const bool fails = flat && c.h < 150;
  ProgramRun run = run_in_process(Script()
                                      .menu(c.menu)
                                      .set(dlg109::kSlab, c.h)
                                      .pick(dlg109::kConcrete, 3)
                                      .pick(dlg109::kColumn, c.column)
                                      .raw("radio 1110 " + std::to_string(c.kind) + "\n")
                                      .button(dlg109::kCalculate)
                                      .print(dlg::kResult2)
                                      .print(dlg109::kResult3));
  const std::string& t = run.transcript;
  EXPECT_EQ(has(t, "h=" + std::to_string(c.h) + "mm<150mm,不满足表9.1.2,需加厚楼板"), fails) << t;
  const std::string report = from_gbk(read_bytes(run.file(files_of(c.menu).report)));
  EXPECT_EQ(has(report, " 无梁楼板板厚h= " + std::to_string(c.h) + "mm<150mm,不满足表9.1.2"), fails) << report;
}
ZOQ_CASE_TESTS(PunchingFlatSlab, AtLeast150mmWhereTheColumnCarriesTheSlab, kFlatCases, check_flat);

// ------------------------------------------------------------------ one rule for 701, 703 and 704

// GB 50010 6.5.3 (and 11.9.4 seismic) has no βh: the checks 703 and 704 rate the steel
// that 701 designs for a load at that load, on thick slabs too (βh 0.95 at 1400, 0.9 at
// 2000). A column 600 × 900, C30, αs 40, grade 300 bars bent up at 30°.
struct RuleCase {
  const char* name;
  int h;
  bool seismic, bent;
  double fl;  // kN, between the slab's capacity and the section limit
};

const RuleCase kRuleCases[] = {
    {"stirrups on a slab of 1400", 1400, false, false, 15000.0},
    {"bent-up bars on a slab of 2000", 2000, false, true, 25000.0},
    {"seismic stirrups on a slab of 1400", 1400, true, false, 9000.0},
};

void check_rule(const RuleCase& c) {
  const std::string fields = "set 1086 600\nset 1089 900\nset 1057 " + std::to_string(c.h) +
                             "\npick 1035 3\npick 1039 3\n" + (c.seismic ? "check 1060 1\n" : "");
  char load[32];
  std::snprintf(load, sizeof load, "%.2f", c.fl);
  ProgramRun design = run_in_process(
      Script().menu(kDesign).raw(fields).set(dlg109::kLoad, load).button(dlg109::kCalculate).print(dlg109::kResult3));
  const double area = number_after(design.transcript, c.bent ? "(如仅配箍筋);Asbu=" : "1028: Asvu=");
  ASSERT_GT(area, 0.0) << design.transcript;
  char steel[32];
  std::snprintf(steel, sizeof steel, "%.1f", area);
  ProgramRun check = run_in_process(Script()
                                        .menu(c.bent ? kBent : kStirrup)
                                        .raw(fields)
                                        .set(dlg109::kLoad, steel)
                                        .button(dlg109::kCalculate)
                                        .print(dlg109::kResult3));
  // The area printed to 0.1 mm²: 0.8 × 270 × 0.05/0.85 N at most.
  EXPECT_NEAR(number_after(check.transcript, "1028: Flu="), c.fl, 0.02) << check.transcript;
}
ZOQ_CASE_TESTS(PunchingOneRule, TheChecksRateTheDesignAtItsLoad, kRuleCases, check_rule);

// ------------------------------------------------------------------ η on and off a column

// η of GB 50010 6.5.1 under a load on a column and under one on no column ("非柱"),
// worked here from the clause: the smaller of η1 = 0.4 + 1.2/βs and η2 = 0.5 + αs h0/
// (4 um) for every local load, αs 40 at an interior column and away from the columns;
// um = 2(b + l) + 4h0 all round, or π(D + h0); a 30, C30 (ft 1.43), grade 300 (fyv = fy
// = 270) bent up at 30°. 701: Flu = 0.7 ft η um h0 against Fl; 703: 0.5 ft η um h0 +
// 0.8 fyv Asvu, 704: 0.5 ft η um h0 + 0.8 fy Asbu sin 30°, each at most 1.2 ft η um h0.
struct EtaCase {
  const char* name;
  int menu;
  int b, l, h;    // b 0: a circle of diameter l
  int alpha_s;    // 40 or 99
  double value;   // 701 Fl (kN), 703 Asvu, 704 Asbu (mm²)
};

const EtaCase kEtaCases[] = {
    {"701 large area on no column", kDesign, 1000, 1000, 100, 99, 250},
    {"701 large area on an interior column", kDesign, 1000, 1000, 100, 40, 250},
    {"701 small area on no column", kDesign, 400, 400, 200, 99, 300},
    {"701 circle on no column", kDesign, 0, 1000, 150, 99, 400},
    {"701 long area on no column", kDesign, 600, 2000, 200, 99, 500},
    {"703 large area on no column", kStirrup, 2000, 2000, 200, 99, 1000},
    {"703 large area on an interior column", kStirrup, 2000, 2000, 200, 40, 1000},
    {"704 large area on no column", kBent, 2000, 2000, 200, 99, 1000},
};

void check_eta(const EtaCase& c) {
  const double h0 = c.h - 30.0;
  const double um = c.b == 0 ? 3.14159265358979 * (c.l + h0) : 2.0 * (c.b + c.l) + 4.0 * h0;
  const double beta_s = c.b == 0 ? 2.0 : std::max(2.0, double(std::max(c.b, c.l)) / std::min(c.b, c.l));
  const double eta = std::min(0.4 + 1.2 / beta_s, 0.5 + 40.0 * h0 / (4.0 * um));
  const double base = 1.43 * eta * um * h0;
  ProgramRun run = run_in_process(Script()
                                      .menu(c.menu)
                                      .set(dlg109::kB, c.b)
                                      .set(dlg109::kH, c.l)
                                      .set(dlg109::kSlab, c.h)
                                      .pick(dlg109::kConcrete, 3)
                                      .pick(dlg109::kColumn, c.alpha_s == 40 ? 3 : 4)
                                      .set(dlg109::kLoad, std::to_string(c.value))
                                      .button(dlg109::kCalculate)
                                      .print(dlg::kResult)
                                      .print(dlg109::kResult3));
  const std::string& t = run.transcript;
  const std::string report = from_gbk(read_bytes(run.file(files_of(c.menu).report)));
  EXPECT_NEAR(number_after(report, "; η="), eta, 6e-4) << report;
  if (c.menu == kDesign) {
    const double flu = 0.7 * base / 1000.0;
    EXPECT_NEAR(number_after(t, "Flu="), flu, 0.06) << t;
    EXPECT_EQ(has(t, "需要配钢筋"), c.value > flu) << t;
    return;
  }
  const double steel = c.menu == kStirrup ? 0.8 * 270.0 * c.value : 0.8 * 270.0 * c.value * 0.5;
  EXPECT_NEAR(number_after(t, "1028: Flu="), std::min(0.5 * base + steel, 1.2 * base) / 1000.0, 0.006) << t;
}
ZOQ_CASE_TESTS(PunchingEta, TheLesserOfEta1AndEta2OnAndOffAColumn, kEtaCases, check_eta);

// ------------------------------------------------------------------ read-back checks

const ReadBackCase kInputCases[] = {
    {"load of zero", kDesign, "set 1007 0\n", {"message: 错误！: 力设计值不能是 0 ！"}, false},
    {"blank load", kDesign, "set 1007\n", {"message: 错误！: 力设计值不能是 0 ！"}, false},
    {"load too wide for the file", kDesign, "set 1007 100000\n", {"message: 错误！: 力设计值不能大于 99999.99 ！"}, false},
    {"stirrup area of zero", kStirrup, "set 1007 0\n", {"message: 错误！: 箍筋值不能是 0 ！"}, false},
    {"stirrup area that the file keeps as 0.00", kStirrup, "set 1007 0.001\n", {"message: 错误！: 箍筋值太小 ！"}, false},
    {"bent-up area of zero", kBent, "set 1007 0\n", {"message: 错误！: 弯起筋值不能是 0 ！"}, false},
    {"slab of zero", kPlain, "set 1057 0\n", {"message: 错误！: 板厚不能≤0 ！"}, false},
    {"slab of 10 m", kPlain, "set 1057 10000\n", {"message: 错误！: 板厚不能大于 9999 mm ！"}, false},
    {"deduction of 10 m", kStirrup, "set 1059 10000\n", {"message: 错误！: 临界周长应扣除的长度不能大于 9999 mm ！"}, false},
    {"negative deduction", kPlain, "set 1059 -10\n", {"message: 错误！: 临界周长应扣除的长度不能小于 0 ！"}, false},
    {"blank deduction", kDesign, "set 1059\n", {"message: 错误！: 临界周长应扣除的长度不能小于 0 ！"}, false},
    {"b of 30", kPlain, "set 1086 30\n", {"message: 错误！: 矩形输入的 b 不能小于允许值 50 mm！"}, false},
    {"b of 50", kPlain, "set 1086 50\n", {}, true},
    {"negative b", kPlain, "set 1086 -5\n", {"message: 错误！: 矩形输入的 b 不能小于 0 ！"}, false},
    {"blank b", kDesign, "set 1086\n", {"message: 错误！: 矩形输入的 b 不能小于 0 ！"}, false},
    {"b of 10 m", kPlain, "set 1086 10000\n", {"message: 错误！: 矩形输入的 b 不能大于允许值 9999 mm！"}, false},
    {"h of 10 m", kBent, "set 1089 10000\n", {"message: 错误！: 输入的 h 不能大于允许值 9999 mm！"}, false},
    {"h of 49", kPlain, "set 1089 49\n", {"message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    {"C20 only informs", kPlain, "pick 1035 1\n",
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"bent-up bars of 400 in C20", kDesign, "pick 1035 1\npick 1036 4\n",
     {"message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"}, false},
    {"stirrups of 400 in C20", kStirrup, "pick 1035 1\npick 1037 4\n",
     {"message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"}, false},
    {"stirrups of 500 do not concern 704", kBent, "pick 1035 2\npick 1037 5\nset 1007 200\n", {}, true},
    {"bent-up bars of 600", kBent, "pick 1035 3\npick 1036 6\n", {"message: 提示！: 此功能对600级钢筋暂不能计算！"}, false},
    {"bent-up bars of 600 in 701", kDesign, "pick 1035 3\npick 1036 6\n",
     {"message: 提示！: 此功能对600级钢筋暂不能计算！"}, false},
    {"a of zero", kPlain, "set 1042 0\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"blank a", kPlain, "set 1042\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"a equal to h", kPlain, "set 1057 100\nset 1042 100\n", {"message: 错误！: h必须大于 a ！"}, false},
    {"a above h", kPlain, "set 1057 100\nset 1042 120\n", {"message: 错误！: h不能小于 a ！"}, false},
    // The deducted length against the critical perimeter of a slab of 100 at an interior
    // column 400 × 400, 2 × (400 + 400 + 2 × 70) = 1880 (of a circle of 400, 3.1416 × 470
    // = 1476.6): um after it may not be 0 or less, so 1880 is refused and 1879 (um 1)
    // calculated.
    {"deduction that leaves less than no perimeter", kPlain, "set 1057 100\npick 1039 3\nset 1059 2000\n",
     {"message: 错误！: 扣除开洞长度后的冲切线长Um不能≤0 ！"}, false},
    {"deduction equal to the perimeter", kPlain, "set 1057 100\npick 1039 3\nset 1059 1880\n",
     {"message: 错误！: 扣除开洞长度后的冲切线长Um不能≤0 ！"}, false},
    {"deduction a millimetre short of the perimeter", kPlain, "set 1057 100\npick 1039 3\nset 1059 1879\n", {}, true},
    {"deduction beyond the perimeter of 701", kDesign, "set 1057 100\npick 1039 3\nset 1059 5000\n",
     {"message: 错误！: 扣除开洞长度后的冲切线长Um不能≤0 ！"}, false},
    {"deduction beyond the perimeter of 703", kStirrup, "set 1057 100\npick 1039 3\nset 1059 2000\n",
     {"message: 错误！: 扣除开洞长度后的冲切线长Um不能≤0 ！"}, false},
    {"deduction within the perimeter of a circle", kBent, "set 1057 100\nset 1086 0\npick 1039 3\nset 1059 1476\n", {},
     true},
    {"deduction beyond the perimeter of a circle", kBent, "set 1057 100\nset 1086 0\npick 1039 3\nset 1059 1477\n",
     {"message: 错误！: 扣除开洞长度后的冲切线长Um不能≤0 ！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(Script().menu(c.menu).raw(c.fields).button(dlg109::kCalculate).print(dlg::kResult));
  expect_read_back(run, c.messages, c.calculated, files_of(c.menu).input);
}
ZOQ_READ_BACK_CASES(Punching, kInputCases, check_read_back);

// Hidden lists and a hidden load that the module does not use block nothing: 702 with
// a load of 0, bent-up bars of 600 and stirrups of 500 on C25; 703 with bent-up bars
// of 600.
TEST(PunchingInput, HiddenFieldsThatTheModuleDoesNotUse) {
  ProgramRun plain = run_with_files(
      Script().menu(kPlain).button(dlg109::kCalculate).print(dlg::kResult),
      {{"zoq-0702.TXT", "   400,   400,    30,    25,   600,   500,     1,     0,    40,    30,     200,    0.00,       0\n"}});
  expect_read_back(plain, {}, true, "zoq-0702.TXT");
  ProgramRun stirrups = run_with_files(
      Script().menu(kStirrup).button(dlg109::kCalculate).print(dlg::kResult),
      {{"zoq-0703.TXT", "   400,   400,    30,    30,   600,   300,     1,     0,    40,    30,     200,  500.00,       0\n"}});
  expect_read_back(stirrups, {}, true, "zoq-0703.TXT");
}

// The error count: a step that fails sets it to 1, steps 4 and 5 (b and h) add one.
class PunchingDialog : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    kit().add_dialog_resource(dialog109());
    WDialogLoad(109);
    int ierr = 0;
    DialogContext c{DialogMode::Fill, 11, path, 701, ierr};
    GPDLGDPU(c, vars);
  }
  int read_back() {
    int ierr = -1;
    DialogContext c{DialogMode::ReadBack, 11, path, 701, ierr};
    GPDLGDPU(c, vars);
    return ierr;
  }
  WorkingPath path{"D:\\ZOQPROJ\\"};
  PunchVars vars;
};

TEST_F(PunchingDialog, StepsOneFourAndFiveCountThree) {
  WDialogPutString(dlg109::kLoad, "0");
  WDialogPutString(dlg109::kB, "30");
  WDialogPutString(dlg109::kH, "40");
  EXPECT_EQ(read_back(), 3);
}

TEST_F(PunchingDialog, StepsFourFiveAndTwelveCountOne) {
  WDialogPutString(dlg109::kB, "30");
  WDialogPutString(dlg109::kH, "40");
  WDialogPutString(dlg109::kCover, "0");
  EXPECT_EQ(read_back(), 1);
}

TEST_F(PunchingDialog, AnInputDataFileThatCannotBeWrittenIsAnInputError) {
  ASSERT_EQ(read_back(), 0);
  block_data_file(path);
  EXPECT_EQ(read_back(), 1);
}

// ------------------------------------------------------------------ the dialog

TEST(PunchingDialogRuns, DefaultsWithTheirPreviewThenTheFileLineByteForByte) {
  ProgramRun run = run_program(Script()
                                   .menu(kDesign)
                                   .print(dlg109::kB)
                                   .print(dlg109::kH)
                                   .print(dlg109::kSlab)
                                   .print(dlg109::kCover)
                                   .print(dlg109::kConcrete)
                                   .print(dlg109::kBentGrade)
                                   .print(dlg109::kStirrupGrade)
                                   .print(dlg109::kColumn)
                                   .print(dlg109::kAngle)
                                   .print(dlg109::kLoad)
                                   .print(dlg109::kDeduct)
                                   .print(dlg109::kSlabTop)
                                   .print(dlg109::kSlabTop)
                                   .raw("print draw 1003")
                                   .set(dlg109::kH, 600)
                                   .set(dlg109::kSlab, 200)
                                   .pick(dlg109::kConcrete, 3)
                                   .pick(dlg109::kColumn, 3)
                                   .pick(dlg109::kAngle, 2)
                                   .set(dlg109::kLoad, "500")
                                   .button(dlg109::kCalculate));
  EXPECT_TRUE(has(run.transcript, "1086: 400\n> print 1089\n1089: 400\n> print 1057\n1057: 150\n> print 1042\n1042: 30\n"
                                  "> print 1035\n1035: C25\n> print 1036\n1036: 300\n> print 1037\n1037: 300\n"
                                  "> print 1039\n1039:  20\n> print 1040\n1040:  30\n> print 1007\n1007: 10.00\n"
                                  "> print 1059\n1059: 0\n> print 1110\n1110: 1\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print draw 1003\ndraw 1003: 45 items\n")) << run.transcript;
  EXPECT_EQ(read_bytes(run.file("zoq-0701.TXT")),
            "   400,   600,    30,    30,   300,   300,     1,     0,    40,    45,     200,  500.00,       0\r\n"
            " \xd5\xe2\xca\xc7ZOQ-PU\xc6\xc1\xc4\xbb\xbd\xbb\xbb\xa5\xca\xe4\xc8\xeb\xd0\xce\xb3\xc9\xb5\xc4\xca\xe4"
            "\xc8\xeb\xca\xfd\xbe\xdd\xce\xc4\xbc\xfe\r\n"
            " IB,IH,IA,ICS,ISS,JSS,KB,KDZ,KZHU,LTHE,IBH,FL,LNG\r\n");
}

TEST(PunchingDialogRuns, TheValuesComeBackWithTheirPreview) {
  ProgramRun run = run_program(Script()
                                   .menu(kBent)
                                   .raw("set 1086 0\nset 1089 500\nset 1057 180\npick 1039 4\npick 1040 3\n")
                                   .raw("radio 1110 2\ncheck 1060 1\nset 1059 50\nset 1007 321.5\n")
                                   .button(dlg109::kCalculate)
                                   .button(dlg109::kClose)
                                   .menu(kBent)
                                   .raw("print 1086\nprint 1089\nprint 1057\nprint 1039\nprint 1040\nprint 1111\n")
                                   .raw("print 1060\nprint 1059\nprint 1007\nprint draw 1003\n"));
  const size_t reopened = run.transcript.rfind("> menu 40167");
  ASSERT_NE(reopened, std::string::npos);
  EXPECT_NE(run.transcript.find("1086: 0\n> print 1089\n1089: 500\n> print 1057\n1057: 180\n> print 1039\n1039: 非柱\n"
                                "> print 1040\n1040:  60\n> print 1111\n1111: 1\n> print 1060\n1060: 1\n"
                                "> print 1059\n1059: 50\n> print 1007\n1007: 321.50\n",
                                reopened),
            std::string::npos)
      << run.transcript;
  // The circle of the local load: r = 0.54 × (1000/1300) × 500/2, filled.
  EXPECT_NE(run.transcript.find("circle 500.00 340.00 103.85 colour 160 fill 3", reopened), std::string::npos)
      << run.transcript;
}

TEST(PunchingDialogRuns, ThePreviewFollowsTheFields) {
  ProgramRun run = run_program(
      Script().menu(kDesign).set(dlg109::kB, 300).raw("print draw 1003\nradio 1110 2\nprint draw 1003\n"));
  const std::string& t = run.transcript;
  // A slab on its column: the fixed cone, whatever the sizes.
  const size_t slab = t.find("> set 1086 300\n> print draw 1003\n");
  ASSERT_NE(slab, std::string::npos) << t;
  EXPECT_NE(t.find("rectangle 200.00 190.00 800.00 530.00", slab), std::string::npos) << t;
  EXPECT_NE(t.find("rectangle 400.00 300.00 600.00 420.00", slab), std::string::npos) << t;
  // A local load to scale: s = 1000/1200, the area 250 × 0.54 × 333.3, the cone h = 150
  // out (125 and 0.54 × 125 = 67.5).
  const size_t local = t.find("> radio 1110 2\n> print draw 1003\n");
  ASSERT_NE(local, std::string::npos) << t;
  EXPECT_NE(t.find("rectangle 375.00 250.00 625.00 430.00", local), std::string::npos) << t;
  EXPECT_NE(t.find("rectangle 250.00 182.50 750.00 497.50", local), std::string::npos) << t;
}

TEST(PunchingDialogRuns, EachModuleFromTheMenuThroughCalculateToTheViewItem) {
  struct Item {
    int menu, view;
    const char* title;
    const char* window;
  };
  const Item items[] = {
      {kDesign, 40046, "ZOQ-701板冲切计算", "window: 查看详细结果：板冲切承载力计算.out\n|  b=  400mm;"},
      {kPlain, 40047, "ZOQ-702无腹筋板冲切复核", "window: 查看详细结果：无腹筋板冲切复核.out\n|  B=  400;"},
      {kStirrup, 40050, "ZOQ-703有箍筋板冲切复核", "window: 查看详细结果：有箍筋板冲切复核.out\n|  b=  400;"},
      {kBent, 40168, "ZOQ-704弯起筋板冲切复核", "window: 查看详细结果：弯起筋板冲切复核.out\n|  b=  400;"},
  };
  for (const Item& it : items) {
    SCOPED_TRACE(it.title);
    ProgramRun run = run_program(Script()
                                     .menu(it.menu)
                                     .raw("print title\nprint size\n")
                                     .button(dlg109::kCalculate)
                                     .button(dlg::kPaneButton)
                                     .raw("print size\n")
                                     .set(dlg109::kSlab, 120)
                                     .raw("print size\nprint 1025\n")
                                     .button(dlg109::kClose)
                                     .menu(it.view)
                                     .raw("print window\nclose child\n"));
    EXPECT_TRUE(has(run.transcript, std::string("title: ") + it.title + "\n> print size\nsize: 216")) << run.transcript;
    // The pane opens; a change closes it again and withdraws the results.
    EXPECT_TRUE(has(run.transcript, "> print size\nsize: 420\n> set 1057 120\n> print size\nsize: 216\n"
                                    "> print 1025\n1025: 等待计算。。。"))
        << run.transcript;
    EXPECT_TRUE(has(run.transcript, it.window)) << run.transcript;
  }
}

TEST(PunchingDialogRuns, EachCheckHidesWhatItDoesNotUse) {
  ProgramRun run = run_program(
      "menu 40045\nprint state 1036\nprint state 1037\nprint state 1040\nprint state 1007\nprint 1011\n"
      "print state 1021\nprint 1110\nbutton 1105\n"
      "menu 40049\nprint state 1036\nprint state 1037\nprint 1011\nbutton 1105\n"
      "menu 40167\nprint state 1036\nprint state 1037\nprint 1011\n");
  const std::string& t = run.transcript;
  EXPECT_TRUE(has(t, "state 1036: 3\n> print state 1037\nstate 1037: 3\n> print state 1040\nstate 1040: 3\n"
                     "> print state 1007\nstate 1007: 3\n> print 1011\n1011: \n> print state 1021\nstate 1021: 3\n"))
      << t;
  EXPECT_TRUE(has(t, "state 1036: 3\n> print state 1037\nstate 1037: 1\n> print 1011\n1011: 箍筋总截面面积Asvu/mm^2\n")) << t;
  EXPECT_TRUE(has(t, "state 1036: 1\n> print state 1037\nstate 1037: 3\n> print 1011\n1011: 弯起筋总截面积Asbu/mm^2\n")) << t;
}

// Mended: a record with a value appended gave up the saved case for the defaults, which
// the press calculated and wrote over it: 500 x 500 under a slab of 250 with Fl 1200
// reopened as 400 x 400 under one of 100 with Fl 10, "可不配钢筋". The values read stay in
// their places, the value more is named, and the press calculates and saves the case.
TEST(PunchingInput, ARecordWithAValueAppendedKeepsTheSavedCase) {
  std::string saved = from_gbk(read_bytes(golden_folder("punching", "701-stirrups-or-bent-bars") / "input.TXT"));
  const size_t fl = saved.find("  900.00");
  ASSERT_NE(fl, std::string::npos);
  saved.replace(fl, 8, " 1200.00");
  std::string appended = saved;
  appended.insert(appended.find("\r\n"), ",    1");
  const ProgramRun run = run_with_files(
      Script().menu(40044).print(1086).print(1089).print(1057).print(1007).button(1106).print(1025),
      {{"zoq-0701.TXT", appended}});
  const std::string& t = run.transcript;
  EXPECT_TRUE(has(t, "message: 错误！: 输入数据文件 zoq-0701.TXT 第 1 行有 14 个数据，应为 13 个！\n")) << t;
  EXPECT_TRUE(has(t, "1086: 500\n> print 1089\n1089: 500\n> print 1057\n1057: 250\n> print 1007\n1007: 1200.00\n")) << t;
  EXPECT_TRUE(has(t, "1025: Fl=1200.0＞Flu=634.2kN需要配钢筋.")) << t;
  EXPECT_EQ(read_bytes(run.file("zoq-0701.TXT")), to_gbk(saved)) << "the saved case, without the value more";
}
}  // namespace
}  // namespace zoq::test::punching_test

// The test files of a program are compiled together: its macros end with it.
#undef COLUMN_500
#undef COLUMN_400
