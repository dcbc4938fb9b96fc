// Module 201 from the menu item to its files, as a user goes: dialog 102, the calculate
// button, the result line, the brief report, the book and the input data file, each
// compared with its golden file; the checks of the read-back and the dialog routine of
// both modules of dialog 102.
#include "columns/axial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "columns/axial_dialog.h"
#include "kernel/bank.h"
#include "kernel/calculation_fixture.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/hostile.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::test::axial_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

const ModuleFiles kFiles{"受轴压(拉)柱设计.OUT", "zoq0201.tex", "zoq-0201.TXT"};

// The values typed into dialog 102. List positions: concrete C20 1, C25 2, C30 3, ...;
// steel 235 1, 300 2, 335 3, 400 4, 500 5, 600 6; minimum ratio 0.00 1, 0.50 2, ...,
// 1.30 18.
struct Input {
  int b, h, l0;
  int concrete, steel, ratio;
  const char* n;
};

std::string typed(const Input& in) {
  return Script()
      .set(dlg102::kB, in.b)
      .set(dlg102::kH, in.h)
      .set(dlg102::kL0, in.l0)
      .pick(dlg102::kConcrete, in.concrete)
      .pick(dlg102::kSteel, in.steel)
      .pick(dlg102::kRatio, in.ratio)
      .set(dlg102::kForce, in.n);
}

struct Case {
  const char* name;  // also the folder of the golden files
  Input in;
  std::vector<const char*> expect;  // worked values the transcript must show
};

const Case kCases[] = {
    // Rectangles in compression.
    // The concrete alone carries N; the least ratio of Table 8.5.1 (0.55 % of 160000 mm² =
    // 880 mm²) gives eight bars of 12 mm, 904.8 mm² (worked by hand; no bars were given).
    {"201-no-steel", {400, 400, 4000, 3, 4, 1, "1000"},
     {" 全部纵向钢筋最小配筋率按GB50010-2010表8.5.1取0.55%(输入0.00%)", " Lo/b=  10.00; φ= 0.9800",
      "1025:  8根12mm直径钢筋,A\"s=904.8mm^2,ρ=0.57%"}},
    {"201-rectangle", {400, 400, 4000, 3, 4, 1, "3000"},
     {"1025:  8根25mm直径钢筋,A\"s=3927.0mm^2,ρ=2.45%", "As=      3092.7mm^2;选配 8根钢筋",
      " 8φ25钢筋,A\"s= 3927.0 mm^2, ρ= 2.45%,单侧配筋率ρs= 0.92%",
      " 每个b边 3根、每个h边 3根钢筋(含角筋), 钢筋中心至截面边缘40mm, 钢筋净距135.0mm≥50mm(GB50010-2010第9.3.1条)"}},
    // 4800 mm² over the eight bars of 400 × 400 asks 28 mm, whose cover at 40 mm to the
    // centres is 26 mm (GB 50010 8.2.1-1, 需a≥42); a fourth bar on the faces of h takes 25 mm:
    // ten bars, 4908.8 mm² (10 × 0.25 × 25² × 3.1416), 3.07 %, which by the net area (6.2.15)
    // carry 0.9 × (14.3 × 155091.2 + 360 × 4908.8) = 3586.5 kN < 3614.4; bars carry N from
    // (4016000 − 2288000) / 345.7 = 4998.6 mm² on: twelve of 25 mm, 5890.5 mm², 3.68 %,
    // 0.9 × (14.3 × 154109.5 + 360 × 5890.5) = 3891.91 kN (worked by hand).
    {"201-ratio-at-3pct", {400, 400, 3200, 3, 4, 1, "3614.4"},
     {"=     4800.00mm^2", "1025: 12根25mm直径钢筋,A\"s=5890.5mm^2",
      "=    3891.91kN≥N=    3614.40kN"}},
    // Bars past 3 % carry N by the net area (GB 50010 6.2.15, its note), worked by hand: 400 ×
    // 400, C30, bars of 400, l0 4000 (φ 0.98): N/(0.9φ) = 4012358.3 N, (4012358.3 − 2288000)
    // / 360 = 4789.9 mm², 2.99 %, within 3 %; ten of 25 mm give 4908.8 mm², 3.07 %, which
    // carry 0.882 × (14.3 × 155091.2 + 360 × 4908.8) = 3514.7 kN < 3538.9; bars carry it from
    // 1724358.3 / 345.7 = 4988.0 mm² on; ten of 28 mm miss their cover at 40 mm: twelve of 25
    // mm, 5890.5 mm², 3.68 %, 0.882 × (14.3 × 154109.5 + 360 × 5890.5) = 3814.07 kN.
    {"201-net-area-of-bars-past-3pct", {400, 400, 4000, 3, 4, 1, "3538.9"},
     {"1025: 12根25mm直径钢筋,A\"s=5890.5mm^2,ρ=3.68%", " 纵筋配筋率= 3.68% 大于 3%, 截面积扣除钢筋面积复核",
      "=    3814.07kN≥N=    3538.90kN"}},
    // The side that mends a section too small for bars that keep their cover, worked by hand:
    // 3000 × 1400, C30, bars of 400, l0 1600 (φ 1): (94000000 − 60060000)/360 = 94277.8 mm²;
    // bars of 25 mm, the largest that keep the cover at 40 mm, stand 39 on a face of 3000 and
    // 18 on one of 1400 at 50 mm clear, 110 bars, more than the 99 of the design, and 99 give
    // 48596.6 mm²: fifty of 50 mm. Grown in proportion a face of h holds too little for its
    // 0.2 % of b h (3300 × 1540). h grown alone: at 1788, (94000000 − 76705200)/360 = 48041.1
    // mm², 98 of 25 mm, 48105.8, 22 on a face of 1788 (1708/21 − 25 = 56.3 mm clear), 10799.3
    // mm² ≥ 0.2 % of 5364000 = 10728; at 1787 48160.3 mm² asks 100 bars.
    {"201-larger-section-named", {3000, 1400, 1600, 3, 4, 1, "84600"},
     {"1025: 50根50mm直径钢筋,ρ=2.34%;保护层不满足8.2.1条,需h≥1788mm"}},
    // The same with h typed as named: every rule met.
    {"201-larger-section-as-named", {3000, 1788, 1600, 3, 4, 1, "84600"},
     {"1025: 98根25mm直径钢筋,A\"s=48105.8mm^2,ρ=0.90%", "98φ25钢筋,A\"s=48105.8 mm^2, ρ= 0.90%,单侧配筋率ρs= 0.20%",
      " 每个b边29根、每个h边22根钢筋(含角筋), 钢筋中心至截面边缘40mm, 钢筋净距 56.3mm≥50mm(GB50010-2010第9.3.1条)"}},
    // Worked by hand: φ 1.0, N/0.9 = 5168000 N, 2880000 N beyond fc A: 8000 mm² by f'y, 5.00 %,
    // so the bars come out of the concrete: 2880000 / (360 − 14.3) = 8331.0 mm², 5.21 %, itself
    // above 5 %: the section is too small (the line named the 6.28 % of the bars chosen).
    {"201-ratio-at-5pct", {400, 400, 3200, 3, 4, 1, "4651.2"},
     {" 配筋率= 5.00% 大于 3%, 截面积扣除钢筋面积再算", "1025: 所需配筋率ρ=5.21%,超过5%表明截面太小，承载力不足！"}},
    // The issue's case, worked by hand: φ 0.98, N/(0.9φ) = 4777097.5 N, (4777097.5 − 2288000) /
    // 360 = 6914.2 mm², 4.32 %, so (… )/(360 − 14.3) = 7200.2 mm², 4.50 %, within 5 %. The eight
    // bars took 36 mm (8143.0 mm², 5.09 %, "超过5%表明截面太小"), whose cover at 40 mm is 22 mm. At
    // most 25 mm fit the cover (40 − 12.5 ≥ 25); three or four a face give 3927.0 and 5890.5 mm²;
    // five a face give 16 × 490.875 = 7854.0 mm², 4.91 %, clear (400 − 80)/4 − 25 = 55.0 mm.
    {"201-need-within-5pct", {400, 400, 4000, 3, 4, 1, "4213.4"},
     {"As=      7200.2mm^2", "1025: 16根25mm直径钢筋,A\"s=7854.0mm^2,ρ=4.91%",
      "16φ25钢筋,A\"s= 7854.0 mm^2, ρ= 4.91%,单侧配筋率ρs= 1.53%",
      " 每个b边 5根、每个h边 5根钢筋(含角筋), 钢筋中心至截面边缘40mm, 钢筋净距 55.0mm≥50mm(GB50010-2010第9.3.1条)"}},
    {"201-ratio-above-5pct", {400, 400, 3200, 3, 4, 1, "4700"},
     {"1025: 配筋率=5.09%大于5%, 截面太小，请增大后再算"}},
    {"201-minimum-no-steel", {400, 400, 4000, 3, 4, 18, "1000"},
     {"PJLMIN*AC=     2080.0mm^2", "1025:  8根20mm直径钢筋,A\"s=2513.3mm^2,ρ=1.57%"}},
    {"201-minimum-raised", {400, 400, 4000, 3, 4, 18, "2400"}, {"PJLMIN*AC=     2080.0mm^2"}},
    {"201-steel-500", {400, 400, 4000, 3, 5, 1, "3000"}, {"F\"y=400.0MPa", "=     2783.40mm^2"}},
    {"201-steel-600", {400, 400, 4000, 4, 6, 1, "3000"}, {"F\"y=420.0MPa"}},
    {"201-h-below-b", {500, 400, 4000, 3, 4, 1, "3000"},
     {"1028:  Lo/b=  10.00", "1025: 10根14mm直径钢筋,A\"s=1539.4mm^2,ρ=0.77%"}},
    // Worked by hand: 400 × 800, l0 4000 (φ 0.98), N 2000: fc A = 4576 kN carries N/(0.9φ)
    // = 2267.6 kN; the least ratio 0.55 % gives 1760 mm², twelve bars of 14 mm (1847.3),
    // but a face of 400 holds three of them, 461.8 mm² for 0.2 % b h = 640 (Table 8.5.1,
    // 一侧纵向钢筋): 213.3 mm² a bar, twelve of 18 mm, 3053.6 mm², 0.95 %, a face 763.4 mm²,
    // 0.24 %.
    {"201-one-face-below-least", {400, 800, 4000, 3, 4, 1, "2000"},
     {"1025: 12根18mm直径钢筋,A\"s=3053.6mm^2,ρ=0.95%",
      " 一侧纵向钢筋最小配筋率 0.20%: 每侧 3根钢筋不小于   640.0mm^2, 取12根18mm直径钢筋",
      "12φ18钢筋,A\"s= 3053.6 mm^2, ρ= 0.95%,单侧配筋率ρs= 0.24%"}},
    // Worked by hand: φ 1.0, (48490400 − 28028000) / 360 = 56840.0 mm². Bars of 25 mm, the
    // largest that fit the 40 mm to their centres, take 18 a face at 50 mm clear, 68 bars,
    // 33381.0 mm²: too few. Of the thicker, thirty of 50 mm (eight and nine a face) give
    // 58905.0 mm², 3.01 %, which carry 0.9 × (14.3 × 1901095 + 360 × 58905) = 43552.3 kN <
    // 43641.36 by the net area (6.2.15); from (48490400 − 28028000)/345.7 = 59191.2 mm² on
    // they carry it: 32 of 50 mm, 62832.0 mm², 3.21 %, 44774.12 kN, clear 1320/8 − 50 =
    // 115.0 mm. They miss the cover of 8.2.1-1 at the 40 mm that the design fixes (a ≥ 75 mm,
    // which no field holds: "需a≥75mm" was said). h grown alone to 1734: 38265.9 mm², 18 and
    // 23 bars of 25 mm a face (1654/22 − 25 = 50.2 mm clear), 78 bars, 38288.3; at 1733
    // 38321.5 mm² is more than they give.
    {"201-large-bars", {1400, 1400, 11200, 3, 4, 1, "43641.36"},
     {"1025: 32根50mm直径钢筋,ρ=3.21%;保护层不满足8.2.1条,需h≥1734mm",
      " 纵筋直径d=50mm, 保护层厚度a-d/2= 40-25.0= 15.0mm＜d, 不满足GB50010-2010第8.2.1条(钢筋中心至截面边缘取 40mm), 需h≥1734mm"}},
    // A verdict the result dropped (400 × 500, l0 3000, C25, bars of 335, N 4721), worked by
    // hand: φ 1.0, N/(0.9φ) = 5245555.5 N, (5245555.5 - 11.9 × 200000)/300 = 9551.9 mm², 4.78
    // %, so (5245555.5 - 2380000)/(300 - 11.9) = 9946.4 mm², 4.97 %, within 5 %. Of 25 mm,
    // the largest that fit the cover at 40 mm, five a face of 400 and six of 500 give
    // eighteen, 8835.8 mm²: short. Ten of 36 mm (three and four a face, 104.0 mm clear)
    // give 10178.8 mm², 5.09 % (twelve of 32 mm hold 9650.8, short): their cover 22 mm < 36
    // (8.2.1-1) and their ratio above 5 % (9.3.1) are both in the result line. Mended: the
    // ratio's words were dropped where the cover's took the room ("ρ=5.09%;保护层…"). By the
    // net area they carry 0.9 × (11.9 × 189821.2 + 300 × 10178.8) = 4781.26 kN ≥ 4721. h grown
    // alone to 530: (5245555.5 − 2522800)/288.1 = 9450.7 mm² (net, 4.46 %), five and seven of
    // 25 mm a face (450/6 − 25 = 50.0 mm clear), 9817.5 mm², 4.63 %; at 529 six on the faces
    // of h, 8835.8 mm².
    {"201-ratio-and-cover-in-result", {400, 500, 3000, 2, 3, 1, "4721"},
     {"1025: 10根36mm直径钢筋,ρ=5.09%超过5%;保护层不满足8.2.1条,需h≥530mm",
      " 全部纵向钢筋配筋率ρ= 5.09%＞5%, GB50010-2010第9.3.1条:全部纵向钢筋的配筋率不宜大于5%"}},
    // A larger section that does not mend (3000 × 300, l0 3200, C30, bars of 400, N 14100),
    // worked by hand: l0/b 10.67, φ 0.970, (14100000/(0.9 × 0.970) - 14.3 × 900000)/360 =
    // 9114.5 mm²; each face of 300 holds 0.2 % of b h = 1800 mm² (Table 8.5.1). A face of
    // 300 (220 mm between its corner bars' centres) holds three of 25 mm (220/3 - 25 = 48.3
    // < 50 for four), 1472.6 mm², or four of 22 mm (51.3 mm clear), 1520.5: the design took
    // three of 28 mm, 1847.3, whose cover at 40 mm is 26 mm < 28. Grown in proportion the
    // face needs more (3300 × 330: 2178 mm² on three bars, 38φ32); at h 305 four of 25 mm
    // stand 225/3 - 25 = 50.0 mm clear, 1963.5 ≥ 0.002 × 3000 × 305 = 1830 (at 304 neither
    // four of 25 nor of 22, 1520.5 < 1824, do), and the design there takes 36φ25, 17671.5
    // mm², 1.93 %, every rule met. Mended: "需加大截面".
    {"201-short-face-least", {3000, 300, 3200, 3, 4, 1, "14100"},
     {"1025: 34根28mm直径钢筋,ρ=2.33%;保护层不满足8.2.1条,需h≥305mm",
      " 保护层满足8.2.1条的钢筋每个h边至多 4φ22,  1520.5mm^2＜ 1800.0mm^2(一侧纵向钢筋最小配筋率 0.20%, GB50010-2010表8.5.1), 需h≥305mm"}},
    // The same where no h mends (3500 × 500, l0 3200, C30, bars of 400, N 160): the least
    // ratio 0.55 % (9625.0 mm²) and 0.2 % of b h on a face of 500, 3500 mm²; that face (420
    // mm between its corners) holds six of 25 mm (420/5 - 25 = 59 mm clear), 2945.3 mm². A
    // face of h holds a bar of 25 mm (490.9 mm²) for each 75 mm of its length, 6.5 mm² a
    // millimetre, while 0.2 % of b asks 7: no h up to 3500 mends. At b 2945, 0.002 × 2945 ×
    // 500 = 2945.0 ≤ 2945.3 (at 2946, 2946.0 >), and the design there takes 40φ25, 19635.0
    // mm², 1.33 %, every rule met. Mended: "需加大截面", which asked more of that face still.
    {"201-long-side-at-most", {3500, 500, 3200, 3, 4, 1, "160"},
     {"1025: 42根36mm直径钢筋,ρ=2.44%;保护层不满足8.2.1条,需b≤2945mm",
      " 保护层满足8.2.1条的钢筋每个h边至多 6φ25,  2945.3mm^2＜ 3500.0mm^2(一侧纵向钢筋最小配筋率 0.20%, GB50010-2010表8.5.1), 需b≤2945mm"}},
    {"201-too-many-bars", {3000, 3000, 24000, 3, 4, 1, "200394"},
     {"1025: 钢筋直径取50mm时根数超过99根，请加大截面后再算"}},
    // Circles in compression.
    {"201-circle", {0, 500, 5000, 3, 4, 1, "3000"},
     {" 长细比lo/d=  10.00 稳定系数φ= 0.958", "=[ 3000000./(0.9×0.958)-14.3×  196350.]/ 360.=  1870.8mm^2",
      " 圆柱中纵向钢筋不宜少于8根(GB50010-2010第9.3.1条), 取8根", " 试配的纵筋根数 NBAR= 8",
      "1025:  8根18mm直径钢筋,A\"s=2036.0mm^2,ρ= 1.04%"}},
    {"201-circle-b-5", {5, 500, 5000, 3, 4, 1, "3000"}, {"1025:  8根18mm直径钢筋"}},
    {"201-circle-steel-500", {0, 500, 5000, 3, 5, 1, "3000"}, {" mm,Fy= 400 N/mm^2"}},
    // 0.55 % of 196350 mm² = 1079.9 mm², 135.0 a bar of eight (the circle of 500 takes seven,
    // GB 50010 9.3.1 asks eight): eight of 14 mm (worked by hand).
    {"201-circle-no-steel", {0, 500, 5000, 3, 4, 1, "1000"}, {"1025:  8根14mm直径钢筋,A\"s=1231.2mm^2,ρ= 0.63%"}},
    {"201-circle-minimum", {0, 500, 5000, 3, 4, 12, "1000"},
     {" 由最小配筋率确定ASmin=1963.5", "1025:  8根18mm直径钢筋,A\"s=2036.0mm^2,ρ= 1.04%"}},
    {"201-circle-too-small", {0, 300, 3000, 3, 4, 1, "3000"}, {"1025: 截面尺寸偏小，承载力不够 !"}},
    // Worked by hand: A = 196349.5 mm², l0/d 10, φ 0.9575, N/(0.9φ) = 5539077.5 N, 7586.9 mm²
    // by f'y (3.86 %), so 2731279.5 / 345.7 = 7900.7 mm². Eight bars took 36 mm (8143.2 mm²), 22
    // mm of cover at 40 mm to their centres. Of 25 mm, sixteen give 7854.4, seventeen 8345.3 mm²,
    // 4.25 %, clear 2 × 210 × sin(180°/17) − 25 = 52.2 mm on the circle through their centres.
    {"201-circle-count-raised", {0, 500, 5000, 3, 4, 1, "4773.3"},
     {"As=  7900.7", "1025: 17根25mm直径钢筋,A\"s=8345.3mm^2,ρ= 4.25%",
      " 钢筋沿圆周均匀布置, 钢筋中心至截面边缘40mm, 钢筋净距 52.2mm≥50mm(GB50010-2010第9.3.1条)"}},
    {"201-circle-slender", {0, 300, 13000, 3, 4, 1, "300"}, {" 圆柱长细比=   43.3 > 43,按砼规条文说明计算"}},
    // Tension.
    {"201-tension", {400, 400, 4000, 3, 4, 1, "-1000"},
     {"1025: 配 8根直径22mm的钢筋,实配As= 3040.8 mm^2,ρ= 1.90 %", "每根钢筋截面积至少为： 347.2 mm^2"}},
    // The ties of 400 and 401 mm take six and seven bars round the circle, eight by GB 50010
    // 9.3.1: 2777.8 mm², 347.2 a bar, eight of 22 mm, 3040.8 mm² (worked by hand).
    {"201-tension-circle-400", {0, 400, 4000, 3, 4, 1, "-1000"},
     {" 圆柱中纵向钢筋不宜少于8根(GB50010-2010第9.3.1条), 取8根", "先按 8根钢筋试配",
      "1025: 配 8根直径22mm的钢筋,实配As= 3040.8 mm^2,ρ= 2.42 %"}},
    {"201-tension-circle-401", {0, 401, 4000, 3, 4, 1, "-1000"}, {"先按 8根钢筋试配"}},
    {"201-tension-circle-800", {0, 800, 4000, 3, 4, 1, "-1000"}, {"先按13根钢筋试配"}},
    {"201-tension-table-area", {400, 400, 4000, 3, 3, 1, "-271.44"}, {"选配 8根直径14mm的钢筋"}},
    // Worked by hand: 6000000 / 360 = 16666.7 mm², 2083.3 a bar of eight, above the 1963.5 of
    // 50 mm: the design stopped and asked for more bars. Nine of 50 mm give 17671.5 mm², clear
    // 2 × 160 × sin 20° − 50 = 59.4 mm, a cover of 15 mm at 40 mm to their centres; N/fy itself is
    // 13.26 % of the section: too small.
    {"201-tension-count-raised", {0, 400, 4000, 3, 4, 1, "-6000"},
     {"1025: 所需配筋率ρ=13.26%>5%,截面太小;保护层不满足8.2.1条,需加大截面", " N=-6000.00kN; As= 16666.7mm^2;选配 9根直径50mm的钢筋"}},
    // Worked by hand: a tie of D 1000 under N −10: 27.8 mm²; the sixteen bars of its perimeter
    // took 12 mm, 1809.6 mm², half of them 904.8 mm² for max(0.2 %, 45 × 1.43 / 360 %) of
    // 785400 mm² = 1570.8 (GB 50010 Table 8.5.1, 轴心受拉构件一侧的受拉钢筋, half the circle a
    // side): 1570.8 / 8 = 196.4 mm², sixteen of 16 mm, 3217.6 mm², 0.41 %.
    {"201-tension-circle-least", {0, 1000, 4000, 3, 4, 1, "-10"},
     {" 一侧受拉钢筋最小配筋率 0.20%: 半圆周 8根钢筋不小于  1570.8mm^2, 取16根16mm直径钢筋",
      "1025: 配16根直径16mm的钢筋,实配As= 3217.6 mm^2,ρ= 0.41 %"}},
    // Worked by hand: a tie 400 × 800, N −100: As = 100000/360 = 277.8 mm², 23.1 a bar of
    // twelve: 12 mm; a face of 400 holds three, 339.3 mm² for max(0.2 %, 0.45 × 1.43/360)
    // b h = 640 (Table 8.5.1, 轴心受拉构件一侧的受拉钢筋): 213.3 a bar, twelve of 18 mm,
    // 3054.0 mm², 0.95 %.
    {"201-tension-one-face", {400, 800, 4000, 3, 4, 1, "-100"},
     {" 一侧受拉钢筋最小配筋率 0.20%: 每侧 3根钢筋不小于   640.0mm^2, 取12根18mm直径钢筋",
      "1025: 配12根直径18mm的钢筋,实配As= 3054.0 mm^2,ρ= 0.95 %"}},
    {"201-tension-steel-600", {400, 400, 4000, 4, 6, 1, "-1000"}, {" Fy=520.MPa", "1025: 配 8根直径18mm的钢筋,实配As= 2036.0 mm^2,ρ= 1.27 %"}},
};

class AxialTest : public testing::TestWithParam<Case> {};

TEST_P(AxialTest, FromTheMenuToTheFiles) {
  const Case& c = GetParam();
  ProgramRun run = run_program(Script().menu(40007).str() + typed(c.in) +
                               Script().button(dlg102::kCalculate).print(dlg::kResult).print(dlg102::kReport).str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("columns", c.name), kFiles);
}

ZOQ_BOOK_CASES(Axial, "columns", kCases);

INSTANTIATE_TEST_SUITE_P(Columns, AxialTest, testing::ValuesIn(kCases), CaseName());

// GB 50010 Table 8.5.1 over a spread of rectangles that the least ratios decide (C30, bars
// of 400, l0 2000, N ±100): in compression all bars at least 0.55 % and each face at least
// 0.2 % of b h, in tension each face at least max(0.2 %, 0.45 ft/fy = 0.179 %) of b h. The
// faces as the design places them, read from its line of the bars of each face; the
// standard arrangements lay 2 bars on a side of up to 250 mm, 3 up to 400, one more for
// every 200 mm beyond, corners shared, and a face takes no fewer. The bars shown reach
// every least, and one listed bar less at the same placement misses one of them.
struct FaceCase {
  const char* name;
  int b, h;
  const char* n;
};
void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }
const FaceCase kFaceCases[] = {
    {"300 x 300", 300, 300, "100"},     {"300 x 600", 300, 600, "100"},    {"250 x 800", 250, 800, "100"},
    {"400 x 400", 400, 400, "100"},     {"400 x 800", 400, 800, "100"},    {"400 x 1000", 400, 1000, "100"},
    {"600 x 600", 600, 600, "100"},     {"500 x 1200", 500, 1200, "100"},  {"800 x 1200", 800, 1200, "100"},
    {"800 x 400 (h below b)", 800, 400, "100"},
    {"tie 400 x 400", 400, 400, "-100"}, {"tie 400 x 800", 400, 800, "-100"}, {"tie 300 x 900", 300, 900, "-100"},
};

int side_bars(int side) { return side <= 250 ? 2 : side <= 400 ? 3 : 3 + (side - 400 + 199) / 200; }

void check_faces(const FaceCase& c) {
  const ProgramRun run = run_in_process(Script().menu(40007).str() + typed({c.b, c.h, 2000, 3, 4, 1, c.n}) +
                                        Script().button(dlg102::kCalculate).print(dlg::kResult).print(dlg102::kReport).str());
  const bool tie = c.n[0] == '-';
  // "1025: 12根18mm直径钢筋,…" or, for a tie, "1025: 配12根直径18mm的钢筋,…".
  const std::size_t at = run.transcript.find("1025: ") + 6 + (tie ? 3 : 0);
  const int count = std::stoi(run.transcript.substr(at));
  const std::size_t d_at = run.transcript.find(tie ? "根直径" : "根", at) + (tie ? 9 : 3);
  const int d = std::stoi(run.transcript.substr(d_at));
  // " 每个b边 3根、每个h边 5根钢筋(含角筋), …"
  const std::size_t nb_at = run.transcript.find("每个b边");
  ASSERT_NE(nb_at, std::string::npos) << run.transcript;
  const int nb = std::stoi(run.transcript.substr(nb_at + 10));
  const int nh = std::stoi(run.transcript.substr(run.transcript.find("每个h边", nb_at) + 10));
  EXPECT_EQ(count, 2 * (nb + nh) - 4) << run.transcript;
  EXPECT_GE(nb, side_bars(c.b)) << run.transcript;
  EXPECT_GE(nh, side_bars(c.h)) << run.transcript;
  const double area = double(c.b) * c.h;
  const double least_total = tie ? 100000.0 / 360.0 : 0.0055 * area;
  const double least_face = (tie ? std::max(0.002, 0.45 * 1.43 / 360.0) : 0.002) * area;
  auto bar = [](int dia) { return 0.25 * 3.1416 * dia * dia; };
  EXPECT_GE(count * bar(d), least_total - 0.1) << run.transcript;
  EXPECT_GE(std::min(nb, nh) * bar(d), least_face - 0.1) << run.transcript;
  const int listed[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
  const int* at_d = std::find(std::begin(listed), std::end(listed), d);
  ASSERT_NE(at_d, std::end(listed)) << run.transcript;
  if (at_d != std::begin(listed)) {
    const double less = bar(*(at_d - 1));
    EXPECT_TRUE(count * less < least_total || std::min(nb, nh) * less < least_face) << run.transcript;
  }
}
ZOQ_CASE_TESTS(AxialFaces, EachFaceAtTheLeastOfTable851, kFaceCases, check_faces);

// The preview after the calculation: the bars as the design placed them, each face's
// evenly between its corner bars 40 mm from the faces, and a circle's round it.
TEST(AxialPreview, ShowsTheBarsAsPlaced) {
  // Sixteen bars, five a face, on 400 × 400 at one unit a millimetre (the section from 300
  // to 700): the bars of a face 80 apart from 340 to 660, the rectangle and its two sizes.
  ProgramRun run = run_program(Script().menu(40007).str() + typed({400, 400, 4000, 3, 4, 1, "4213.4"}) +
                               Script().button(dlg102::kCalculate).raw("print draw 1003").str());
  EXPECT_TRUE(has(run.transcript, "draw 1003: 19 items")) << run.transcript;
  for (const char* bar : {"circle 340.00 340.00 12.00", "circle 420.00 340.00 12.00", "circle 660.00 660.00 12.00",
                          "circle 340.00 580.00 12.00", "circle 660.00 500.00 12.00"}) {
    EXPECT_TRUE(has(run.transcript, bar)) << bar << "\n" << run.transcript;
  }
  EXPECT_FALSE(has(run.transcript, "circle 500.00 500.00 12.00")) << run.transcript;
  // The eight bars of the circle of 500, its outline and its size.
  ProgramRun circle = run_program(Script().menu(40007).str() + typed({0, 500, 5000, 3, 4, 1, "3000"}) +
                                  Script().button(dlg102::kCalculate).raw("print draw 1003").str());
  EXPECT_TRUE(has(circle.transcript, "draw 1003: 10 items")) << circle.transcript;
  // A tie draws its bars too: the eight of 400 × 400 under N −1000.
  ProgramRun tie = run_program(Script().menu(40007).str() + typed({400, 400, 4000, 3, 4, 1, "-1000"}) +
                               Script().button(dlg102::kCalculate).raw("print draw 1003").str());
  EXPECT_TRUE(has(tie.transcript, "draw 1003: 11 items")) << tie.transcript;
}

// A section too small to keep 50 mm between its bars (GB 50010 9.3.1-1): 120 × 120 has its
// four corner bars 40 mm from the faces, 40 mm apart; four of 16 mm (804.2 mm², 5.59 %) are
// 24.0 mm clear. The design keeps them and says what they do not meet, in the result line
// (in its fewest words, which field 1025 shows whole), the brief report and the book; their
// 5.59 % above 5 % as well, folded into the ratio (it was dropped: "ρ=5.59%;净距…").
TEST(AxialPlacement, ClearSpacingShortIsSaid) {
  const ProgramRun run = run_in_process(Script().menu(40007).str() + typed({120, 120, 1000, 3, 4, 1, "400"}) +
                                        Script().button(dlg102::kCalculate).print(dlg::kResult).print(dlg102::kReport).str());
  expect_shows(run.transcript, {"1025:  4根16mm直径钢筋,ρ=5.59%超过5%;净距24.0mm<50mm,不满足9.3.1条\n",
                                " 每个b边 2根、每个h边 2根钢筋(含角筋), 钢筋中心至截面边缘40mm\n",
                                " 钢筋净距 24.0mm＜50mm, 不满足GB50010-2010第9.3.1条, 需加大截面"});
  std::string book;
  for (const std::string& l : read_lines(run.file(kFiles.book))) book += l + "\n";
  EXPECT_TRUE(has(book, R"(钢筋净距$ 24.0mm<50mm$,\ 不满足GB50010-2010第9.3.1条,\ 需加大截面\\[9pt])")) << book;
}

// A tie of a very large circle takes a bar every 200 mm of its perimeter, 158 for D = 9999
// mm, and half of them hold 0.2 % of its 78524288 mm² (Table 8.5.1): eighty of 50 mm a half,
// 160 bars (worked by hand: 157048.6 / 80 = 1963.1 ≤ 1963.5; 79 of them give 155116.5);
// counts of three digits that the lines print whole instead of as asterisks.
TEST(AxialTension, ACountOfThreeDigitsIsPrintedWhole) {
  ProgramRun run = run_program(Script().menu(40007).str() + typed({0, 9999, 4000, 3, 4, 1, "-0.1"}) +
                               Script().button(dlg102::kCalculate).print(dlg::kResult).print(dlg102::kReport).str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, {"1025: 配160根直径50mm的钢筋,ρ= 0.40 %;保护层不满足8.2.1条,需加大截面", "先按158根钢筋试配",
                                " 实配As=314160.0 mm^2,ρ= 0.40 %",
                                "半圆周80根钢筋不小于157048.6mm^2, 取160根50mm直径钢筋"});
  EXPECT_FALSE(has(run.transcript, "**")) << run.transcript;
}

// Table 6.2.15 of GB 50010 ends at l0/b = 50 (φ 0.19) and l0/d = 43: the last point is in
// the table, the note of a slenderness beyond it only comes after it. 400 × 400 with l0 of
// 20000 mm gives 50 exactly; a circle of 400 mm with 17200 mm gives 43.
struct TableEndCase {
  const char* name;
  Input in;
  bool beyond;  // worked from l0/b against 50, l0/d against 43
};
void PrintTo(const TableEndCase& c, std::ostream* os) { *os << c.name; }
const TableEndCase kTableEnds[] = {
    {"rectangle 49.99", {400, 400, 19996, 3, 4, 1, "100"}, 19996.0f / 400.0f > 50.0f},
    {"rectangle 50", {400, 400, 20000, 3, 4, 1, "100"}, 20000.0f / 400.0f > 50.0f},
    {"rectangle 50.01", {400, 400, 20004, 3, 4, 1, "100"}, 20004.0f / 400.0f > 50.0f},
    {"circle 42.99", {0, 400, 17196, 3, 4, 1, "100"}, 17196.0f / 400.0f > 43.0f},
    {"circle 43", {0, 400, 17200, 3, 4, 1, "100"}, 17200.0f / 400.0f > 43.0f},
    {"circle 43.01", {0, 400, 17204, 3, 4, 1, "100"}, 17204.0f / 400.0f > 43.0f},
};

void check_table_end(const TableEndCase& c) {
  const ProgramRun run = run_in_process(Script().menu(40007).str() + typed(c.in) +
                                        Script().button(dlg102::kCalculate).print(dlg102::kReport).str());
  EXPECT_EQ(has(run.transcript, c.in.b > 0 ? "> 50 超出规范" : "> 43,按砼规条文说明计算"), c.beyond) << run.transcript;
}
ZOQ_CASE_TESTS(AxialStabilityTable, NotesOnlyBeyondItsLastPoint, kTableEnds, check_table_end);

// The default dialog is a circle of 500 mm, C25, 300, l0 0 and N 0.
const ReadBackCase kInputCases[] = {
    {"calculated at once", "", {"message: 错误！: 柱高度不能是 0 ！", "message: 错误！: 轴力不能是 0 ！"}, false},
    {"N of -0.05", "set 1042 4000\nset 1015 -0.05\n", {"message: 错误！: 轴力不能是 0 ！"}, false},
    {"N of -0.10 is tension", "set 1042 4000\nset 1015 -0.10\n", {}, true},
    // A blank N was designed as a tension of 999 kN.
    {"blank N", "set 1042 4000\nset 1015\n", {"message: 错误！: 输入框中的数据不能识别，请重新输入！"}, false},
    {"N too wide for the file", "set 1042 4000\nset 1015 1234567890\n", {"message: 错误！: 轴力太大！"}, false},
    {"blank l0", "set 1042\nset 1015 100\n", {"message: 错误！: 柱高度不能是 0 ！"}, false},
    {"l0 too wide for the file", "set 1042 1000000\nset 1015 100\n",
     {"message: 错误！: 输入的 lo 不能大于允许值 999999 mm！"}, false},
    {"h 40", "set 1042 4000\nset 1015 100\nset 1059 40\n",
     {"message: 错误！: 输入的 h 不能小于允许值 50 mm！", "message: 错误！: 圆截面直径 D 不得小于 300 mm !"}, false},
    // Sizes of five digits printed as asterisks in the report, the book and its figure.
    {"h of five digits", "set 1042 4000\nset 1015 100\nset 1059 10000\n",
     {"message: 错误！: 输入的 h 不能大于允许值 9999 mm！"}, false},
    {"b of five digits", "set 1042 4000\nset 1015 100\nset 1057 10000\n",
     {"message: 错误！: 输入的 b 不能大于允许值 9999 mm！"}, false},
    {"b of four digits", "set 1042 4000\nset 1015 100\nset 1057 9999\nset 1059 9999\n", {}, true},
    {"blank b", "set 1042 4000\nset 1015 100\nset 1057\n", {"message: 错误！: 输入的 b 不能小于 0 ！"}, false},
    {"b of 30", "set 1042 4000\nset 1015 100\nset 1057 30\n", {"message: 错误！: 输入的 b 不能小于允许值 50 mm！"}, false},
    {"b of 10 is a circle", "set 1042 4000\nset 1015 100\nset 1057 10\n", {}, true},
    {"b of 50", "set 1042 4000\nset 1015 100\nset 1057 50\n", {}, true},
    {"D of 250 informs", "set 1042 4000\nset 1015 100\nset 1059 250\n",
     {"message: 错误！: 圆截面直径 D 不得小于 300 mm !"}, true},
    // GB 50010 4.1.2: C20 takes bars below 400 MPa, bars of 400 MPa and above C25 and above.
    {"C20 with 335 informs", "set 1042 4000\nset 1015 100\npick 1035 1\npick 1036 3\n", {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"C20 with 400 blocks", "set 1042 4000\nset 1015 100\npick 1035 1\npick 1036 4\n", {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"}, false},
    {"C25 with 500 passes", "set 1042 4000\nset 1015 100\npick 1035 2\npick 1036 5\n", {}, true},
    {"C30 with 600 passes", "set 1042 4000\nset 1015 100\npick 1035 3\npick 1036 6\n", {}, true},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(std::string("menu 40007\n") + c.fields + "button 1027\nprint 1025\n");
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
}
ZOQ_READ_BACK_CASES(Axial, kInputCases, check_read_back);

// The dialog routine itself, for both modules of dialog 102 (module 202's row comes
// with its calculation).
class Dialog102Test : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    ASSERT_TRUE(build_project_bank(bank_));
    kit().add_dialog_resource(dialog102());
    WDialogLoad(102);
  }
  // The dialog routine as the shell calls it, filling (1) or reading back (0).
  void dialog(int mode, int module, BccVars& v, int& ierr) {
    DialogContext c{mode == 1 ? DialogMode::Fill : DialogMode::ReadBack, 11, path_, module, ierr, &bank_};
    BCCGPDLG(c, v);
  }
  RecordStore bank_;
  WorkingPath path_{"D:\\ZOQPROJ\\"};
};

TEST_F(Dialog102Test, CountsEveryFailedCheck) {
  BccVars v;
  int ierr = 0;
  dialog(1, 201, v, ierr);
  WDialogPutInteger(dlg102::kH, 40);
  WDialogPutReal(dlg102::kForce, 100.0);
  dialog(0, 201, v, ierr);
  // l0 of 0 sets the count to 1, h below 50 adds one.
  EXPECT_EQ(ierr, 2);
}

TEST_F(Dialog102Test, Module202FillsTheAreaAndInforms) {
  ASSERT_TRUE(unit(5).open_write("D:\\ZOQPROJ\\zoq-0202.TXT"));
  unit(5) << "   400,   500,    30,   400,  4000, 0.0123" << endl << "        0.00" << endl;
  unit(5).close();
  BccVars v;
  int ierr = 0;
  dialog(1, 202, v, ierr);
  expect_last_box("纵筋面积不能小于等于0！");
  EXPECT_EQ(v.IH, 500);
  EXPECT_EQ(v.NBAR, 10);
  float ratio = 0;
  WDialogGetReal(dlg102::kRatioOut, ratio);
  EXPECT_FLOAT_EQ(ratio, 0.0123f);
}

// An area that an earlier program saved as asterisks costs only itself: the sizes,
// grades and l0 of the file are filled, the area is 0 and named.
TEST_F(Dialog102Test, AnAreaSavedAsAsterisksCostsOnlyItself) {
  ASSERT_TRUE(unit(5).open_write("D:\\ZOQPROJ\\zoq-0202.TXT"));
  unit(5) << "   600,   700,    40,   400,  4500,   0.00" << endl << "************" << endl;
  unit(5).close();
  BccVars v;
  int ierr = 0;
  dialog(1, 202, v, ierr);
  expect_last_box("纵筋面积不能小于等于0！");
  EXPECT_EQ(v.IB, 600);
  EXPECT_EQ(v.IH, 700);
  EXPECT_EQ(v.ICC, 40);
  EXPECT_EQ(v.LH0, 4500);
  EXPECT_EQ(v.ZL, 0.0f);
}

TEST_F(Dialog102Test, Module202SavesTheAreaAndNoRatio) {
  BccVars v;
  v.PJLMIN = 1.25f;  // what another module left in the shell
  int ierr = 0;
  dialog(1, 202, v, ierr);
  WDialogPutInteger(dlg102::kL0, 4000);
  WDialogPutReal(dlg102::kForce, 0.05);
  dialog(0, 202, v, ierr);
  expect_last_box("钢筋截面积不能小于或等于 0 ！");
  EXPECT_EQ(ierr, 1);
  WDialogPutReal(dlg102::kForce, 1963.5);
  dialog(0, 202, v, ierr);
  EXPECT_EQ(ierr, 0);
  std::vector<std::string> lines = read_lines(*host_path("D:\\ZOQPROJ\\zoq-0202.TXT"));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "     0,   500,    25,   300,  4000,   0.00");
  EXPECT_EQ(lines[1], "     1963.50");
}

TEST_F(Dialog102Test, ShowsTheDefaultsWithoutAFile) {
  BccVars v;
  int ierr = 0;
  dialog(1, 201, v, ierr);
  int b = -1, h = -1, l0 = -1, concrete = 0, steel = 0, ratio = 0;
  WDialogGetInteger(dlg102::kB, b);
  WDialogGetInteger(dlg102::kH, h);
  WDialogGetInteger(dlg102::kL0, l0);
  WDialogGetMenu(dlg102::kConcrete, concrete);
  WDialogGetMenu(dlg102::kSteel, steel);
  WDialogGetMenu(dlg102::kRatio, ratio);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(h, 500);
  EXPECT_EQ(l0, 0);
  EXPECT_EQ(concrete, 2);
  EXPECT_EQ(steel, 2);
  EXPECT_EQ(ratio, 1);
  EXPECT_TRUE(kit().message_log().empty());
}

TEST(AxialDialog, FillsFromTheFileAndRedraws) {
  ProgramRun run = run_program(
      "menu 40007\nprint draw 1003\nprint state 1017\nset 1057 400\nset 1059 400\nprint draw 1003\n"
      "set 1042 0\nbutton 1027\nbutton 1105\n"
      "menu 40007\nprint 1057\nprint 1059\nprint 1042\nprint 1015\nprint draw 1003\n"
      "set 1057 400\nset 1059 400\nset 1042 4000\nset 1015 3000\nbutton 1027\nbutton 1105\n"
      "menu 40007\nprint 1057\nprint 1059\nprint 1042\nprint 1035\nprint 1036\nprint 1037\nprint 1015\n"
      "print draw 1003\n");
  // The preview of the defaults at first (500 × 500, its bars); a change draws the eight
  // bars of 400 × 400.
  EXPECT_TRUE(has(run.transcript, "> menu 40007\n> print draw 1003\ndraw 1003: 8 items\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "state 1017: 3")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> set 1059 400\n> print draw 1003\ndraw 1003: 11 items")) << run.transcript;
  // The refused l0 and N of 0 save nothing: reopened, the dialog shows its defaults without a
  // word, and their preview.
  EXPECT_TRUE(has(run.transcript, "> button 1105\n> menu 40007\n> print 1057\n1057: 0\n> print 1059\n1059: 500\n"
                                  "> print 1042\n1042: 0\n> print 1015\n1015: 0.00\n"
                                  "> print draw 1003\ndraw 1003: 8 items\n"))
      << run.transcript;
  // Accepted, the values are saved: reopened, the dialog fills from the file and redraws.
  EXPECT_TRUE(has(run.transcript, "> button 1105\n> menu 40007\n> print 1057\n1057: 400\n"
                                  "> print 1059\n1059: 400\n> print 1042\n1042: 4000\n"))
      << run.transcript;
}

TEST(AxialDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(Script().menu(40007).str() + typed({400, 400, 4000, 3, 4, 1, "3000"}) +
                               "button 1027\nbutton 1124\nprint size\nprint 1124\nset 1015 2000\nprint size\n"
                               "print 1025\nbutton 1105\nmenu 40008\nprint window\nclose child\nprint dialog\n");
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 320\n> print 1124\n1124: 关闭简报\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 148\n> print 1025\n1025: 等待计算。。。\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：受轴压(拉)柱设计.out\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "|  C30; Fc= 14.3MPa; F\"y=360.0MPa; Lo=  4000mm\n")) << run.transcript;
}

// Bad values in every field of dialog 102, from the rectangle of 201 in compression.
const HostileModule kAxialHostile[] = {
    // N is compression positive, tension negative.
    {201, typed({400, 400, 4000, 3, 4, 1, "3000"}), {}, {}, {1015}},
};
ZOQ_HOSTILE_INPUT(Axial, kAxialHostile);

}  // namespace
}  // namespace zoq::test::axial_test
