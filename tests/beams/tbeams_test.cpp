// Modules 105 to 108 (T beams and beams with a narrower top part, design and check)
// from the menu item to their files, as a user goes: the dialog, the calculate button,
// the result lines, the brief report, the book and the input data file, each compared
// with its golden file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "beams/bending_dialog.h"
#include "beams/tbeams.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"
#include "text/paths.h"

namespace zoq::test::tbeams_test {
namespace {

ModuleFiles files_of(int menu) {
  switch (menu) {
    case 40099: return {"Ｔ形梁正截面设计.OUT", "zoq0105.tex", "zoq-0105.TXT"};
    case 40030: return {"Ｔ形梁正截面复核.OUT", "zoq0106.tex", "zoq-0106.TXT"};
    case 40140: return {"凹凸梁正截面设计.OUT", "zoq0107.tex", "zoq-0107.TXT"};
    default: return {"凹凸梁正截面复核.OUT", "zoq0108.tex", "zoq-0108.TXT"};
  }
}

// The values typed into dialog 105. List positions: concrete C20 1, C25 2, C30 3, ...,
// C60 9; steel 235 1, 300 2, 335 3, 400 4, 500 5.
struct Input {
  int b, h, a, ap, bf;
  const char* hf;
  int concrete, tension, compression;
  const char* m;    // M (105, 107) or As (106, 108)
  const char* asp;  // A's
  int seismic;
};

std::string typed(const Input& in) {
  Script s;
  s.set(dlg105::kB, in.b).set(dlg105::kH, in.h).set(dlg105::kA, in.a).set(dlg105::kAp, in.ap);
  s.set(dlg105::kBf, in.bf).set(dlg105::kHf, in.hf).pick(dlg105::kConcrete, in.concrete);
  s.pick(dlg105::kSteel, in.tension).pick(dlg105::kSteelP, in.compression).set(dlg105::kM, in.m);
  s.set(dlg105::kAsp, in.asp);
  if (in.seismic == 1) s.check(dlg105::kSeismic, true);
  return s.str();
}

// Runs the program like run_program, with an input data file already in the project
// folder: modules 107 and 108 hide the seismic check box, so their seismic design comes
// from the file alone.
ProgramRun run_with_input_file(const std::string& script, const std::string& name, const std::string& first_line) {
  return run_with_files(
      script, {{name, first_line + "\r\n 这是ZOQ-BMT屏幕交互输入形成的输入数据文件\r\n Bb,Hb,CC,Fy,F\"y,DZ,M,a,a\",A\"s,bf,hf\r\n"}});
}

struct Case {
  const char* name;  // also the folder of the golden files
  int menu;          // the input item
  Input in;
  const char* file;  // the first line of an input data file that fills the dialog instead, or nullptr
  std::vector<const char*> expect;       // worked values the transcript must show
  std::vector<const char*> book_expect;  // and the book
};

// The worked sections: b 300, h 600, a 40, C30, 400 MPa bars; T beams with b'f 800 or
// 600 and h'f 100, the narrower top part 200 wide and 150 deep.
const Case kCases[] = {
    // Module 105.
    {"105-first-type", 40099, {300, 600, 40, 0, 800, "100", 3, 4, 4, "200", "0", 0}, nullptr,
     {"1025: 此梁截面可承担给定的弯矩", "1026: As=1021.4mm^2;ρ=0.61%", " Mf=   583.44 kN-m", "=  0.056",
      ")=0.057", " x=  32.14mm", " As= 1021.4mm^2; ρ=0.608%"},
     {}},
    // Worked by hand: b 300, h 600, a 40 (h0 560), C30, 400 MPa bars, b'f 2000, h'f 50, M
    // 600: fy As ≤ α1 fc b'f h'f, a first-type section 2000 wide, As = 3083.0 mm², as
    // typed; but h'f / h0 = 0.089 < 0.1 and Table 5.2.4 (item 3) counts a flange of at most
    // b + 12 h'f = 900 mm in a ribbed floor (As 3392.2 there): a reminder in both files
    // (nothing said before).
    {"105-thin-flange-wider-than-counted", 40099, {300, 600, 40, 0, 2000, "50", 3, 4, 4, "600", "0", 0}, nullptr,
     {"1026: As=3083.0mm^2", " h\"f/h0=0.089<0.1, b\"f不宜大于b+12h\"f=  900.mm(表5.2.4), 输入的b\"f= 2000mm偏大"},
     {}},
    {"105-seismic", 40099, {300, 600, 40, 0, 800, "100", 3, 4, 4, "200", "0", 1}, nullptr,
     {"Mfe=Mf/0.75=   777.92kN·m", "取M=0.75Me=   150.00kN·m", "1026: As=760.3mm^2"},
     {}},
    {"105-second-type", 40099, {300, 600, 40, 0, 600, "100", 3, 4, 4, "700", "0", 0}, nullptr,
     {"1025: M>Mf属第二种类型T形梁", "=0.358", "h0=  261.2mm", "1026: As=4304.7mm^2"},
     // worked by hand: M1 = 700000000 - 218790000 = 481210000 N·mm (481209984. before)
     {"=  218790000.N\\bullet mm$", "$M_1=M-M_2=  700000000.-  218790000.=  481210000.N\\bullet mm$"}},
    {"105-second-type-seismic", 40099, {300, 600, 40, 0, 600, "100", 3, 4, 4, "700", "0", 1}, nullptr,
     {"1025: M>Mf属第二种类型T形梁"},
     {"$M_1=M-M_2=  525000000.-", "frac{2[   525.00\\times10^6-"}},
    {"105-section-too-small", 40099, {300, 600, 40, 0, 600, "100", 3, 4, 4, "1100", "0", 0}, nullptr,
     {"=0.655", "1025: ξ＞ξb=0.518; 须加大截面", "1026: ξ＞ξb=0.518; 须加大截面"},
     {"$M_1=M-M_2= 1100000000.-  218790000.=  881210000.N\\bullet mm$"}},
    {"105-compression-bars-designed", 40099, {300, 600, 40, 40, 600, "100", 3, 4, 4, "900", "600", 0}, nullptr,
     {"1026: 双筋梁x=ξbh0,A\"s=880.4mm^2,As=5528.9mm^2", "= 290.1mm, 以下按双筋T形梁配筋！"},
     {"\\indent$=      331.11kN\\bullet m$", ")=  340.0mm$"}},
    {"105-compression-bars-seismic", 40099, {300, 600, 40, 40, 600, "100", 3, 4, 4, "900", "600", 1}, nullptr,
     {"1026: As=3799.5mm^2"},
     {"\\frac{2(0.75\\times   900.00-   331.11)\\times10^6}"}},
    {"105-root-negative", 40099, {300, 600, 40, 40, 600, "100", 3, 4, 4, "3000", "600", 0}, nullptr,
     {"1026: 根号下小于零(=-2.968)，求解失败！"},
     {}},
    {"105-first-type-x-below-2a", 40099, {300, 600, 40, 35, 800, "100", 3, 4, 4, "400", "300", 0}, nullptr,
     {" x=  56.43mm", "1026: As=2116.4mm^2"},
     {}},
    {"105-first-type-x-below-2a-seismic", 40099, {300, 600, 40, 35, 800, "100", 3, 4, 4, "400", "300", 1}, nullptr,
     {"1026: As=1587.3mm^2"},
     {}},
    // The first type whose αs reaches αs,max stops as the second type does.
    {"105-first-type-too-small", 40099, {300, 600, 40, 0, 800, "400", 3, 4, 4, "1400", "0", 0}, nullptr,
     {"Mf=  1647.36 kN-m", "=  0.390", "1025: ξ＞ξb=0.518; 须加大截面", "1026: ξ＞ξb=0.518; 须加大截面"},
     {"$\\alpha_s=0.390>\\alpha_{s,max}=0.384$"}},
    // Module 106. A flanged beam's minimum ratio is 0.2% (0.45ft/fy = 0.0018 is below
    // it); the 0.15% of clause 8.5.1 is for slabs only.
    {"106-first-type", 40030, {300, 600, 40, 0, 800, "100", 3, 4, 4, "1500", "0", 0}, nullptr,
     {" ρ= 0.0083, ρmin= 0.0020", "=  540000.N", "=  1144.00kN", " x=  47.20mm", "1026: Mu=289.66kN·m"},
     {}},
    {"106-seismic", 40030, {300, 600, 40, 0, 800, "100", 3, 4, 4, "1500", "0", 1}, nullptr,
     {"1026: Mue=Mu/0.75=386.21kN·m"},
     {}},
    {"106-below-minimum", 40030, {300, 600, 40, 0, 800, "100", 3, 4, 4, "200", "0", 0}, nullptr,
     {"1025:  ρ= 0.0011<ρmin= 0.0020 此梁承载力为0！", "1026: \n"},
     {}},
    // Worked by hand: the ratio is taken on b h (8.5.1), 350 / (300 × 600) = 0.00194 <
    // 0.2 %, where on b h0 it would have passed (350 / 168000 = 0.00208).
    {"106-minimum-on-b-h", 40030, {300, 600, 40, 0, 800, "100", 3, 4, 4, "350", "0", 0}, nullptr,
     {"1025:  ρ= 0.0019<ρmin= 0.0020 此梁承载力为0！"},
     {}},
    {"106-second-type", 40030, {300, 600, 40, 0, 600, "100", 3, 4, 4, "3500", "0", 0}, nullptr,
     {"1025: FyAs＞α1×Fc×b\"f×h\"f+F\"y×A\"s,属第二类T形梁", "1026: x=193.7mm;Mu=603.67kN·m"},
     {}},
    {"106-second-type-seismic", 40030, {300, 600, 40, 0, 600, "100", 3, 4, 4, "3500", "0", 1}, nullptr,
     {"1026: x=193.7mm;Mu=804.89kN·m"},
     {}},
    {"106-x-limited", 40030, {300, 600, 40, 0, 600, "100", 3, 4, 4, "6000", "0", 0}, nullptr,
     {")= 403.5mm", "1026: x=290.1mm;Mu=735.18kN·m"},
     {"取$x=x_b= 290.08\\ mm$"}},
    {"106-x-limited-compression-bars", 40030, {300, 600, 40, 40, 600, "100", 3, 4, 4, "6000", "600", 0}, nullptr,
     {"1026: x=290.1mm;Mu=847.50kN·m"},
     {}},
    {"106-compression-bars", 40030, {300, 600, 40, 40, 600, "100", 3, 4, 4, "4500", "600", 0}, nullptr,
     {"1026: x=227.3mm;Mu=766.31kN·m"},
     {}},
    {"106-x-below-2a", 40030, {300, 600, 40, 80, 600, "60", 3, 4, 4, "3500", "1500", 0}, nullptr,
     {"1026: x=107.8mm;Mu=604.80kN·m"},
     {}},
    {"106-first-type-x-below-2a", 40030, {300, 600, 40, 45, 800, "100", 3, 4, 4, "2000", "600", 0}, nullptr,
     {" x=  44.06mm", "1026: Mu=370.80kN·m"},
     {}},
    // Worked by hand: a flange 300 thick, b 250, h 400, b'f 600, As 6000: fy As = 2160 kN
    // ≤ α1 fc b'f h'f = 2574 kN, first type; x = 2160000 / (14.3 × 600) = 251.75 mm >
    // ξb h0 = 0.518 × 360 = 186.48 mm, held to it (6.2.10-3): Mu = 14.3 × 600 × 186.48 ×
    // (360 - 93.24) = 426.82 kN·m (505.71 with the whole x).
    {"106-thick-flange-x-limited", 40030, {250, 400, 40, 0, 600, "300", 3, 4, 4, "6000", "0", 0}, nullptr,
     {" x= 251.75mm; 中和轴在翼缘内", " x>ξb×h0=0.518× 360= 186.5mm, 取x=ξb×h0", "1026: Mu=426.82kN·m"},
     {}},
    {"106-c60", 40030, {300, 600, 40, 0, 800, "100", 9, 4, 4, "1500", "0", 0}, nullptr,
     {";α1=0.98;"},
     {"$\\alpha_1f_cb\"_fh\"_f=0.980\\times"}},
    // Worked by hand: a thin flange (h'f 60 < x = 74.9 < 2a' = 90) with given A's 628:
    // M2 = 14.3 × 250 × 60 × 530 + 360 × 628 × 515 = 230.12 kN·m, Mf = 343.80 < M = 370,
    // and As = M / (fy (h0 - a')) = 370e6 / (360 × 515) = 1995.7 mm² (6.2.14), where the
    // compression bars taken at f'y gave 1967.4.
    {"105-second-type-x-below-2a", 40099, {250, 600, 40, 45, 500, "60", 3, 4, 4, "370", "628", 0}, nullptr,
     {"1025: M>Mf属第二种类型T形梁", "1026: As=1995.7mm^2;ρ=1.43%"},
     {"$x<2a\"_s$"}},
    // Worked by hand: M 50 on b 250, h 800, b'f 600 × 100: As = 183.7 < ρmin b h =
    // 0.002 × 250 × 800 = 400.0 mm² (8.5.1); ρ = 400 / (250 × 760) = 0.211 %.
    {"105-minimum-raised", 40099, {250, 800, 40, 0, 600, "100", 3, 4, 4, "50", "0", 0}, nullptr,
     {"1025: 计算出As=183.7<最小配筋,取As=400.0mm^2", "1026: ρ=0.211%,ρmin=0.200%,0.45Ft/Fy=0.179%"},
     {}},
    // Module 107.
    {"107-first-type", 40140, {300, 600, 40, 0, 200, "150", 3, 4, 4, "200", "0", 0}, nullptr,
     {"=  0.223", ")=0.256", "1026: As=1137.5mm^2;ρ=0.68%", "ρ=0.677%"},
     {}},
    {"107-second-type", 40140, {300, 600, 40, 0, 200, "150", 3, 4, 4, "300", "0", 0}, nullptr,
     {"=0.300", "h0=  206.1mm", "x≤ξb×ho=0.518× 560= 290.1mm,As=   1860.3mm^2", "1026: x≤ξbh0，As=1860.3mm^2"},
     {}},
    {"107-section-too-small", 40140, {300, 600, 40, 0, 200, "150", 3, 4, 4, "500", "0", 0}, nullptr,
     {"=0.449", "1025: ξ＞ξb=0.518; 须加大截面", "1026: ξ＞ξb=0.518; 须加大截面"},
     {}},
    {"107-seismic", 40140, {}, " 300, 600,30,400,400,1,      150.00, 40,  0,         0.0, 200,     150.0",
     {"Mfe=Mf/0.75=   277.42kN·m", "取M=0.75M=   112.50kN·m", "1026: As=598.3mm^2"},
     {}},
    {"107-compression-bars", 40140, {300, 600, 40, 40, 200, "150", 3, 4, 4, "300", "500", 0}, nullptr,
     {"=      206.40×10^6/", "=  0.230", " x= 148.58mm", "= 1180.4mm^2", "1026: As=1680.4mm^2"},
     {}},
    {"107-x-below-2a", 40140, {300, 600, 40, 40, 200, "150", 3, 4, 4, "200", "500", 0}, nullptr,
     {"=      106.40×10^6/", "=  0.119", " x=  70.92mm", "1026: As=1068.4mm^2"},
     {}},
    {"107-x-below-2a-seismic", 40140, {}, " 300, 600,30,400,400,1,      200.00, 40, 40,       500.0, 200,     150.0",
     {"1026: As=801.3mm^2"},
     {}},
    // Compression bars of another grade add f'y A's / fy of tension steel.
    {"107-compression-bars-of-335", 40140, {300, 600, 40, 40, 200, "150", 3, 4, 3, "250", "500", 0}, nullptr,
     {"=      172.00×10^6/", "1026: As=1372.5mm^2"},
     {"+300.\\times  500.0/360.=   1372.5mm^2$"}},
    // A compression zone beyond ξb h0 gets the compression bars it needs.
    {"107-compression-bars-designed", 40140, {300, 600, 40, 40, 200, "150", 3, 4, 4, "520", "500", 0}, nullptr,
     {" x=  302.5mm", "1026: 双筋梁x=ξbh0,A\"s=575.0mm^2,As=3435.9mm^2"},
     {}},
    {"107-compression-bars-seismic", 40140, {}, " 300, 600,30,400,400,1,      520.00, 40, 40,       500.0, 200,     150.0",
     {"1026: x≤ξbh0，As=2332.1mm^2"},
     {"(0.75\\times   520.00+   104.03)\\times10^6"}},
    {"107-first-type-too-small", 40140, {300, 600, 40, 0, 200, "400", 3, 4, 4, "400", "0", 0}, nullptr,
     {"=  0.446", "1025: ξ＞ξb=0.518; 须加大截面", "1026: ξ＞ξb=0.518; 须加大截面"},
     {}},
    {"107-root-negative", 40140, {300, 600, 40, 40, 200, "150", 3, 4, 4, "1500", "500", 0}, nullptr,
     {"1026: 根号下小于零(="},
     {}},
    // Worked by hand: b 300 with a top part 200 × 60, A's 628 at a' 45: Mf = 207.38 <
    // M = 239, x = 75.0 < 2a' = 90, As = 239e6 / (360 × 515) = 1289.1 mm² (6.2.14).
    {"107-second-type-x-below-2a", 40140, {300, 600, 40, 45, 200, "60", 3, 4, 4, "239", "628", 0}, nullptr,
     {"1025: M>Mf属第二种类型凹凸形梁", "As=   1289.1mm^2"},
     {"$x<2a\"_s$"}},
    // Worked by hand: M 40 on b 300, h 700 with a top part 200 × 150: As = 171.1 <
    // ρmin [b h - (b - b'f) h'f] = 0.002 × 195000 = 390.0 mm² (8.5.1).
    {"107-minimum-raised", 40140, {300, 700, 40, 0, 200, "150", 3, 4, 4, "40", "0", 0}, nullptr,
     {"1025: 计算出As=171.1<最小配筋,取As=390.0mm^2", "1026: ρ=0.197%,ρmin=0.200%,0.45Ft/Fy=0.179%"},
     {}},
    // Module 108.
    {"108-below-minimum", 40207, {300, 600, 40, 0, 200, "150", 3, 4, 4, "250", "0", 0}, nullptr,
     {"1025:  ρ= 0.0015<ρmin= 0.0020 此梁承载力为0！", "1026: \n"},
     {}},
    // Worked by hand: the ratio on the section's own area, 300 × 600 - 100 × 150 =
    // 165000 mm²: 333 / 165000 = 0.00202 ≥ 0.2 % (on b h0 = 168000 it would have stopped).
    {"108-minimum-on-the-section", 40207, {300, 600, 40, 0, 200, "150", 3, 4, 4, "333", "0", 0}, nullptr,
     {" ρ= 0.0020, ρmin= 0.0020"},
     {}},
    {"108-first-type", 40207, {300, 600, 40, 0, 200, "150", 3, 4, 4, "1137.5", "0", 0}, nullptr,
     {"=  409500.N", "=   429.00kN", " x= 143.18mm", "1026: Mu=200.00kN·m"},
     {}},
    {"108-first-type-x-below-2a", 40207, {300, 600, 40, 40, 200, "150", 3, 4, 4, "1068.4", "500", 0}, nullptr,
     {"=   609.00kN", " x=  71.55mm", "1026: Mu=200.00kN·m"},
     {}},
    {"108-first-type-compression-bars", 40207, {300, 600, 40, 40, 200, "150", 3, 4, 4, "1400", "300", 0}, nullptr,
     {" x= 138.46mm", "1026: Mu=250.50kN·m"},
     {}},
    {"108-second-type", 40207, {300, 600, 40, 0, 200, "150", 3, 4, 4, "1860.3", "0", 0}, nullptr,
     {"1025: FyAs＞α1×Fc×b\"f×h\"f+F\"y×A\"s,属第二类凹凸形梁", "1026: x=206.1mm;Mu=300.00kN·m"},
     {}},
    {"108-seismic", 40207, {}, " 300, 600,30,400,400,1,     1860.30, 40,  0,         0.0, 200,     150.0",
     {"1026: x=206.1mm;Mu=400.00kN·m"},
     {}},
    {"108-first-type-seismic", 40207, {}, " 300, 600,30,400,400,1,     1137.50, 40,  0,         0.0, 200,     150.0",
     {"1026: Mue=Mu/0.75=266.67kN·m"},
     {}},
    // Worked by hand: a top part 200 wide and 350 deep on b 300, h 500, As 2400: fy As =
    // 864 kN ≤ 14.3 × 200 × 350 = 1001 kN, first type; x = 864000 / 2860 = 302.10 mm >
    // ξb h0 = 0.518 × 460 = 238.28 mm (6.2.10-3): Mu = 2860 × 238.28 × (460 - 119.14) =
    // 232.29 kN·m (266.93 with the whole x).
    {"108-thick-top-x-limited", 40207, {300, 500, 40, 0, 200, "350", 3, 4, 4, "2400", "0", 0}, nullptr,
     {" x= 302.10mm; 中和轴在翼缘内", "1026: Mu=232.29kN·m"},
     {}},
    {"108-x-limited", 40207, {300, 600, 40, 0, 200, "150", 3, 4, 4, "4000", "0", 0}, nullptr,
     {"1026: x=290.1mm;Mu=412.36kN·m"},
     {}},
    {"108-x-limited-compression-bars", 40207, {300, 600, 40, 40, 200, "150", 3, 4, 4, "4500", "500", 0}, nullptr,
     {")= 385.7mm", "1026: x=290.1mm;Mu=505.96kN·m"},
     {}},
    {"108-compression-bars", 40207, {300, 600, 40, 40, 200, "150", 3, 4, 4, "3000", "500", 0}, nullptr,
     {"1026: x=259.8mm;Mu=468.92kN·m"},
     {}},
    {"108-x-below-2a", 40207, {300, 600, 40, 80, 200, "60", 3, 4, 4, "2500", "1500", 0}, nullptr,
     {"1026: x=103.9mm;Mu=432.00kN·m"},
     {}},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

void golden_run(const Case& c) {
  const ModuleFiles f = files_of(c.menu);
  std::string script =
      "menu " + std::to_string(c.menu) + "\n" + (c.file != nullptr ? "" : typed(c.in)) +
      Script().button(dlg105::kCalculate).print(dlg::kResult).print(dlg::kResult2).print(dlg105::kReport).str();
  ProgramRun run = c.file != nullptr ? run_with_input_file(script, f.input, c.file) : run_program(script);
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_EQ(run.transcript.find("refused"), std::string::npos) << run.transcript;
  expect_shows(run.transcript, c.expect);
  const std::string book = from_gbk(read_bytes(run.file(f.book)));
  expect_shows(book, c.book_expect);
  EXPECT_EQ(book.find("nan"), std::string::npos);
  EXPECT_EQ(book.find("inf"), std::string::npos);
  expect_golden_files(run, golden_folder("beams", c.name), f);
}

ZOQ_GOLDEN_CASES(Flanged, "beams", kCases, golden_run);

// ------------------------------------------------------------------ the flange width by the table

// Table 5.2.4 (item 3) counts a flange no wider than b + 12 h'f where h'f / h0 < 0.1: a
// b'f typed wider is named in a reminder, worked here for b 300, a 40 (h0 560): h'f 55
// (0.098) and 56 (0.1), b'f either side of b + 12 h'f; the design (105) and the check
// (106) alike.
struct FlangeCase {
  const char* name;
  int menu;
  int bf;
  const char* hf;
  bool reminded;
};
void PrintTo(const FlangeCase& c, std::ostream* os) { *os << c.name; }

const FlangeCase kFlangeCases[] = {
    {"design, h'f/h0 0.098, b'f a millimetre over", 40099, 961, "55", true},
    {"design, h'f/h0 0.098, b'f at b + 12 h'f", 40099, 960, "55", false},
    {"design, h'f/h0 at 0.1", 40099, 2000, "56", false},
    {"check, h'f/h0 0.089, b'f 2000", 40030, 2000, "50", true},
    {"check, h'f/h0 0.089, b'f at b + 12 h'f", 40030, 900, "50", false},
};

void check_flange(const FlangeCase& c) {
  const Input in{300, 600, 40, 0, c.bf, c.hf, 3, 4, 4, c.menu == 40099 ? "300" : "1500", "0", 0};
  const ProgramRun run = run_in_process("menu " + std::to_string(c.menu) + "\n" + typed(in) +
                                        Script().button(dlg105::kCalculate).print(dlg105::kReport).str());
  EXPECT_EQ(run.transcript.find("输入数据有误"), std::string::npos) << run.transcript;
  EXPECT_EQ(run.transcript.find("(表5.2.4), 输入的b\"f=") != std::string::npos, c.reminded) << run.transcript;
}
ZOQ_CASE_TESTS(FlangeWidth, ReminderBeyondTheTable, kFlangeCases, check_flange);

// ------------------------------------------------------------------ the compression zone by the clauses

// A flanged section of C30 (fc 14.3, ft 1.43) with 400 MPa bars (fy = f'y = 360), a = 40:
// the depth of the compression zone worked here from GB 50010, 6.2.10 and 6.2.11, held
// to ξb h0 with ξb = 0.518 (6.2.7-1 for 400 MPa bars up to C50), independently of the
// program. The checks (106, 108) give Mu, the designs (105, 107) As or their stop.
struct ZoneCase {
  const char* name;
  int menu;  // 40099 (105), 40030 (106), 40140 (107), 40207 (108)
  int b, h, bf;
  double hf;
  double load;  // M in kN·m (designs) or As in mm² (checks)
  double asp;   // A's, mm²
  int ap;       // a', mm
  bool seismic;
};

void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.name; }

constexpr double kFc = 14.3, kFy = 360.0, kXib = 0.518, kA = 40.0;

bool narrow_of(int menu) { return menu == 40140 || menu == 40207; }

// The checks: Mu in kN·m (Mu / 0.75 in seismic design).
double capacity_by_the_clauses(const ZoneCase& c) {
  const double b = c.b, bf = c.bf, hf = c.hf, h0 = c.h - kA, as = c.load, xb = kXib * h0;
  const double bars = kFy * c.asp * (h0 - c.ap);
  double mu = 0.0;
  if (kFy * as <= kFc * bf * hf + kFy * c.asp) {
    // 6.2.10: a rectangle b'f wide; x ≤ ξb h0 (6.2.10-3), x ≥ 2a' or moments about A's (6.2.14).
    const double x = (kFy * as - kFy * c.asp) / (kFc * bf);
    if (x > xb) {
      mu = kFc * bf * xb * (h0 - xb / 2) + (c.asp > 0 && xb >= 2 * c.ap ? bars : 0.0);
    } else if (c.asp > 0 && x < 2 * c.ap) {
      mu = kFy * as * (h0 - c.ap);
    } else {
      mu = kFc * bf * x * (h0 - x / 2) + bars;
    }
  } else {
    // 6.2.11: the web b wide with the overhangs of a T, less the corner strips of a
    // narrower top part.
    const double strips = (narrow_of(c.menu) ? -(b - bf) : bf - b) * hf;
    double x = (kFy * as - kFy * c.asp - kFc * strips) / (kFc * b);
    if (c.asp > 0 && x <= xb && x < 2 * c.ap) {
      mu = kFy * as * (h0 - c.ap);
    } else {
      x = std::min(x, xb);
      mu = kFc * b * x * (h0 - x / 2) + kFc * strips * (h0 - hf / 2) + bars;
    }
  }
  return (c.seismic ? mu / 0.75 : mu) / 1.0e6;
}

// The designs of the first type (the rows keep As above the least ratio): As in mm²,
// or -1 where x would pass ξb h0 and the section must grow (αs ≥ αs,max =
// ξb (1 - 0.5 ξb)).
double steel_by_the_clauses(const ZoneCase& c) {
  const double bf = c.bf, h0 = c.h - kA;
  const double alphas = (c.seismic ? 0.75 : 1.0) * c.load * 1.0e6 / (kFc * bf * h0 * h0);
  if (alphas >= kXib * (1 - 0.5 * kXib)) return -1.0;
  return kFc * bf * (1 - std::sqrt(1 - 2 * alphas)) * h0 / kFy;
}

// T 250 × 400 and 300 × 600 with flanges of 100 to 300 mm; a narrower top part 200 wide
// and 150 or 350 deep on a web 300 wide. Each first type below and above ξb h0.
const ZoneCase kZoneCases[] = {
    {"106 thin flange, x far below xb", 40030, 300, 600, 800, 100, 1500, 0, 0, false},
    {"106 thick flange, x just below xb", 40030, 250, 400, 600, 300, 4400, 0, 0, false},
    {"106 thick flange, x above xb", 40030, 250, 400, 600, 300, 6000, 0, 0, false},
    {"106 thick flange, x above xb, seismic", 40030, 250, 400, 600, 300, 6000, 0, 0, true},
    {"106 thick flange, x above xb with A's", 40030, 250, 400, 600, 300, 7000, 600, 40, false},
    {"106 thick flange, x below xb with A's", 40030, 250, 400, 600, 300, 4000, 600, 40, false},
    {"106 second type, x above xb", 40030, 300, 600, 600, 100, 6000, 0, 0, false},
    {"108 first type, x below xb", 40207, 300, 500, 200, 350, 1600, 0, 0, false},
    {"108 thick top, x above xb", 40207, 300, 500, 200, 350, 2400, 0, 0, false},
    {"108 thick top, x above xb with A's", 40207, 300, 500, 200, 350, 3000, 500, 40, false},
    {"105 thick flange, x below xb", 40099, 250, 400, 600, 300, 350, 0, 0, false},
    {"105 thick flange, x above xb", 40099, 250, 400, 600, 300, 460, 0, 0, false},
    {"107 thick top, x below xb", 40140, 300, 500, 200, 350, 120, 0, 0, false},
    {"107 thick top, x above xb", 40140, 300, 500, 200, 350, 250, 0, 0, false},
};

// The number that field 1026 shows before its unit (Mu in kN·m, As in mm²).
double result_number(const std::string& transcript, const std::string& after) {
  const size_t line = transcript.find("1026: ");
  if (line == std::string::npos) return -999.0;
  const size_t at = transcript.find(after, line);
  if (at == std::string::npos || transcript.find('\n', line) < at) return -999.0;
  return std::strtod(transcript.c_str() + at + after.size(), nullptr);
}

void check_zone(const ZoneCase& c) {
  const bool design = c.menu == 40099 || c.menu == 40140;
  Script s;
  s.set(dlg105::kB, c.b).set(dlg105::kH, c.h).set(dlg105::kA, 40).set(dlg105::kAp, c.ap).set(dlg105::kBf, c.bf);
  s.set(dlg105::kHf, std::to_string(c.hf)).pick(dlg105::kConcrete, 3).pick(dlg105::kSteel, 4).pick(dlg105::kSteelP, 4);
  s.set(dlg105::kM, std::to_string(c.load)).set(dlg105::kAsp, std::to_string(c.asp));
  if (c.seismic) s.check(dlg105::kSeismic, true);
  const ProgramRun run = run_in_process("menu " + std::to_string(c.menu) + "\n" + s.str() +
                                        Script().button(dlg105::kCalculate).print(dlg::kResult2).str());
  const std::string& t = run.transcript;
  if (!design) {
    const std::string label = c.seismic ? "Mu/0.75=" : "Mu=";
    EXPECT_NEAR(result_number(t, label), capacity_by_the_clauses(c), 0.006) << t;
    return;
  }
  const double as = steel_by_the_clauses(c);
  if (as < 0) {
    EXPECT_NE(t.find("1026: ξ＞ξb=0.518; 须加大截面"), std::string::npos) << t;
  } else {
    EXPECT_NEAR(result_number(t, "As="), as, 0.06) << t;
  }
}
ZOQ_CASE_TESTS(FlangedZone, DepthHeldToTheBalancedDepth, kZoneCases, check_zone);

// ------------------------------------------------------------------ read-back checks

// The fields of a read-back case are typed after the defaults (b 200, h 500, a 40, a' 40).
// Most cases start from a' 0 and M (105, 107) or As (106, 108).
Script moment(const char* m) {
  Script s;
  s.set(dlg105::kAp, 0).set(dlg105::kM, m);
  return s;
}

const ReadBackCase kInputCases[] = {
    {"calculate at once: no moment, a' without A's", 40099, "",
     {"message: 严重错误!: 输入的弯矩设计值应大于零！", "message: 错误！: A's=0.0，a'应填 0 ！"}, false},
    {"no steel area", 40030, Script().set(dlg105::kAp, 0), {"message: 严重错误!: 输入的纵筋截面积值应大于零！"}, false},
    {"M 0.00009", 40099, moment("0.00009"), {"message: 严重错误!: 输入的弯矩设计值应大于零！"}, false},
    // F12.2 of the input data file keeps 0.01 and more: a smaller M would be saved as 0.
    {"M 0.0001 is below the file's last digit", 40099, moment("0.0001"),
     {"message: 严重错误!: 输入的弯矩设计值太小！"}, false},
    {"M 0.01 passes", 40099, moment("0.01"), {"message: 错误！: 翼缘宽度不得小于腹板宽度！set bf=b"},
     true},
    {"h'f below the file's last digit", 40099, moment("100").set(dlg105::kHf, "1e-6"),
     {"message: 错误！: 输入的 h'f 太小！"}, false},
    {"A's below the file's last digit", 40099,
     Script().set(dlg105::kAp, 40).set(dlg105::kM, 100).set(dlg105::kAsp, "0.04"),
     {"message: 错误！: 输入的A's值太小！"}, false},
    {"moment too wide for the file", 40140, moment("1234567890"),
     {"message: 严重错误!: 输入的弯矩设计值太大！"}, false},
    {"b'f without h'f", 40099, moment("100").set(dlg105::kBf, 800),
     {"message: 错误！: b'f与h'f应同为0或同＞0！"}, false},
    {"h'f without b'f", 40140, moment("100").set(dlg105::kHf, 100),
     {"message: 错误！: b'f与h'f应同为0或同＞0！"}, false},
    {"blank b'f", 40099, moment("100").blank(dlg105::kBf).set(dlg105::kHf, 100),
     {"message: 错误！: 翼缘宽度不得小于腹板宽度！set bf=b", "message: 错误！: 输入框中的数据不能识别，请重新输入！"}, false},
    {"blank h'f", 40099, moment("100").set(dlg105::kBf, 800).blank(dlg105::kHf),
     {"message: 错误！: 输入框中的数据不能识别，请重新输入！"}, false},
    {"b'f too wide for the file", 40099, moment("100").set(dlg105::kBf, 12000).set(dlg105::kHf, 100),
     {"message: 错误！: 输入的数据太大，输入数据文件不能保存！"}, false},
    {"b'f below b is set to b", 40099, moment("100").set(dlg105::kBf, 100).set(dlg105::kHf, 100),
     {"message: 错误！: 翼缘宽度不得小于腹板宽度！set bf=b"}, true},
    {"top part wider than b is set to b", 40140, moment("100").set(dlg105::kBf, 300).set(dlg105::kHf, 100),
     {"message: 错误！: 凸或凹形截面上部宽度不得大于下部宽度！set bf=b"}, true},
    {"top part of no width with compression bars", 40207, Script().set(dlg105::kM, 1000).set(dlg105::kAsp, 500),
     {"message: 错误！: A's＞0，凸或凹形截面上部宽度不能是 0 ！"}, false},
    {"no top part and no compression bars: a rectangle", 40140, moment("100"), {}, true},
    {"flange as thick as the section", 40099, moment("100").set(dlg105::kBf, 800).set(dlg105::kHf, 500),
     {"message: 错误！: 翼缘厚度应小于于截面高度！"}, false},
    // h'f is tested as the file's F10.1 keeps it: 499.95 as 500.0, the section's depth.
    {"flange kept as thick as the section", 40099, moment("100").set(dlg105::kBf, 800).set(dlg105::kHf, "499.95"),
     {"message: 错误！: 翼缘厚度应小于于截面高度！"}, false},
    {"flange kept just thinner than the section", 40099, moment("100").set(dlg105::kBf, 800).set(dlg105::kHf, "499.94"),
     {}, true},
    {"flange thicker than the section", 40140, moment("100").set(dlg105::kBf, 100).set(dlg105::kHf, 600),
     {"message: 错误！: 翼缘厚度应小于于截面高度！"}, false},
    {"blank A's", 40099, moment("100").blank(dlg105::kAsp), {"message: 错误！: 输入的A's不能小于0！"}, false},
    {"A's too wide for the file", 40099, Script().set(dlg105::kM, 100).set(dlg105::kAsp, "12345678901"),
     {"message: 错误！: 输入的A's值太大！"},
     false},
    {"narrow and low", 40099, moment("100").set(dlg105::kB, 40).set(dlg105::kH, 40).set(dlg105::kA, 20),
     {"message: 错误！: 输入的 b 不能小于允许值 50 mm！", "message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    {"b and h too wide for the file", 40030, moment("100").set(dlg105::kB, 12345).set(dlg105::kH, 12345),
     {"message: 错误！: 输入的 b 不能大于允许值 9999 mm！", "message: 错误！: 输入的 h 不能大于允许值 9999 mm！"}, false},
    {"C20 only informs", 40099, moment("100").pick(dlg105::kConcrete, 1),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"a of zero", 40099, moment("100").set(dlg105::kA, 0),
     {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"blank a", 40099, moment("100").blank(dlg105::kA),
     {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"a too wide for the file", 40099, moment("100").set(dlg105::kH, 2000).set(dlg105::kA, 1000),
     {"message: 错误！: 钢筋中心至混凝土近边距离不能大于 999 mm！"}, false},
    {"a equal to h", 40099, moment("100").set(dlg105::kA, 500), {"message: 错误！: h必须大于 a ！"}, false},
    {"a above h", 40099, moment("100").set(dlg105::kA, 600), {"message: 错误！: h不能小于 a ！"}, false},
    {"A's without a'", 40099, moment("100").set(dlg105::kAsp, 500),
     {"message: 错误！: A's＞0，a's不能等于0！"}, false},
    {"A's with a blank a'", 40099, Script().blank(dlg105::kAp).set(dlg105::kM, 100).set(dlg105::kAsp, 500),
     {"message: 错误！: 翼缘宽度不得小于腹板宽度！set bf=b", "message: 错误！: 输入框中的数据不能识别，请重新输入！"}, false},
    {"A's with a' too wide for the file", 40099,
     Script().set(dlg105::kH, 2000).set(dlg105::kAp, 1000).set(dlg105::kM, 100).set(dlg105::kAsp, 500),
     {"message: 错误！: 翼缘宽度不得小于腹板宽度！set bf=b", "message: 错误！: 输入的数据太大，输入数据文件不能保存！"}, false},
    {"A's at the tension bars", 40099, Script().set(dlg105::kAp, 460).set(dlg105::kM, 100).set(dlg105::kAsp, 500),
     {"message: 错误！: A's＞0，a's必须小于 h-a ！"}, false},
    // Both grades held to 4.1.2 where both bars are given; the compression bars' alone is
    // not, where A's is 0 (tests/beams/bar_grades_test.cpp).
    {"400 bars in C20", 40099,
     moment("100").pick(dlg105::kConcrete, 1).pick(dlg105::kSteel, 4).pick(dlg105::kSteelP, 4).set(dlg105::kAsp, "300")
         .set(dlg105::kAp, 40),
     {"message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"},
     false},
    {"400 bars in C20 without compression bars", 40099,
     moment("100").pick(dlg105::kConcrete, 1).pick(dlg105::kSteel, 4).pick(dlg105::kSteelP, 4),
     {"message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"}, false,
     {"message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！\nmessage: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"}},
};

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run = run_in_process("menu " + std::to_string(c.menu) + "\n" + c.fields +
                                        Script().button(dlg105::kCalculate).print(dlg::kResult).str());
  EXPECT_EQ(run.transcript.find("refused"), std::string::npos) << run.transcript;
  expect_read_back(run, c, files_of(c.menu).input);
}
ZOQ_READ_BACK_CASES(Flanged, kInputCases, check_read_back);

TEST(FlangedInput, CorrectedFlangeWidthGoesToTheFile) {
  // b'f = h'f = 0 passes the pairing check; the T takes b'f = b.
  ProgramRun run = run_program(
      Script().menu(40099).set(dlg105::kB, 300).set(dlg105::kAp, 0).set(dlg105::kM, 100).button(dlg105::kCalculate));
  const std::vector<std::string> lines = read_lines(run.file("zoq-0105.TXT"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], " 300, 500,25,300,300,0,      100.00, 40,  0,         0.0, 300,       0.0");
}

// An input data file that cannot be written (a folder stands in its place) is named
// and counted, so that values that were not saved are not calculated.
class FlangedDataFileTest : public KitFixture {};

TEST_F(FlangedDataFileTest, IsCountedAsAnInputError) {
  kit().add_dialog_resource(dialog105());
  WDialogLoad(105);
  WorkingPath path("D:\\ZOQPROJ\\");
  BmtVars v;
  int ierr = 0;
  DialogContext fill{DialogMode::Fill, 11, path, 105, ierr};
  DialogContext read{DialogMode::ReadBack, 11, path, 105, ierr};
  GPDLGBMT(fill, v);
  WDialogPutReal(1015, 100.0);
  WDialogPutInteger(1059, 0);
  GPDLGBMT(read, v);
  ASSERT_EQ(ierr, 0);
  block_data_file(path);
  GPDLGBMT(read, v);
  EXPECT_EQ(ierr, 1);
  expect_last_box("无法打开文件 D:\\ZOQPROJ\\zoq-0105.TXT ！");
}

// ------------------------------------------------------------------ dialog

TEST(FlangedDialog, DefaultsWithoutAnInputDataFile) {
  ProgramRun run = run_program(Script()
                                   .menu(40099)
                                   .print(dlg105::kB)
                                   .print(dlg105::kH)
                                   .print(dlg105::kConcrete)
                                   .print(dlg105::kSteel)
                                   .print(dlg105::kSteelP)
                                   .print(dlg105::kA)
                                   .print(dlg105::kAp)
                                   .print(dlg105::kSeismic)
                                   .print(dlg105::kM)
                                   .print(dlg105::kBf)
                                   .print(dlg105::kHf)
                                   .print(dlg105::kAsp)
                                   .print(dlg105::kBfLabel)
                                   .print(dlg105::kHfLabel)
                                   .print(dlg105::kBfIndex)
                                   .draw(dlg::kPreview));
  EXPECT_NE(run.transcript.find("1086: 200\n> print 1089\n1089: 500\n> print 1035\n1035: C25\n> print 1036\n1036: 300\n"
                                "> print 1037\n1037: 300\n> print 1057\n1057: 40\n> print 1059\n1059: 40\n"
                                "> print 1060\n1060: 0\n> print 1015\n1015: 0.00\n> print 1042\n1042: 0\n"
                                "> print 1019\n1019: 0.0\n> print 1021\n1021: 0.0\n> print 1016\n1016: b\"\n"
                                "> print 1022\n1022: h\"\n> print 1018\n1018: f\n> print draw 1003\ndraw 1003: 12 items"),
            std::string::npos)
      << run.transcript;
}

TEST(FlangedDialog, FillsFromTheInputDataFile) {
  ProgramRun run =
      run_with_input_file(Script()
                              .menu(40140)
                              .print(dlg105::kB)
                              .print(dlg105::kH)
                              .print(dlg105::kConcrete)
                              .print(dlg105::kSteel)
                              .print(dlg105::kSteelP)
                              .print(dlg105::kM)
                              .print(dlg105::kA)
                              .print(dlg105::kAp)
                              .print(dlg105::kBf)
                              .print(dlg105::kHf)
                              .print(dlg105::kAsp)
                              .print(dlg105::kSeismic)
                              .state(dlg105::kSeismic)
                              .draw(dlg::kPreview),
                          "zoq-0107.TXT", " 300, 600,35,400,335,1,      150.00, 40, 35,       500.0, 250,     150.0");
  EXPECT_NE(run.transcript.find("1086: 300\n> print 1089\n1089: 600\n> print 1035\n1035: C35\n> print 1036\n1036: 400\n"
                                "> print 1037\n1037: 335\n> print 1015\n1015: 150.00\n> print 1057\n1057: 40\n"
                                "> print 1059\n1059: 35\n> print 1042\n1042: 250\n> print 1019\n1019: 150.0\n"
                                "> print 1021\n1021: 500.0\n> print 1060\n1060: 1\n> print state 1060\nstate 1060: 3"),
            std::string::npos)
      << run.transcript;
  // The groove 50 wide and 150 deep, bottom bars (switch 2) and, with A's, top bars.
  EXPECT_NE(run.transcript.find("line 475.00 650.00 525.00 650.00"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("circle 390.00 760.00 12.00"), std::string::npos) << run.transcript;
}

TEST(FlangedDialog, PreviewFollowsTheFields) {
  // The worked T: b 300, h 600, b'f 800, h'f 100; A's 0.1 gives two bars, 0.11 four.
  ProgramRun run = run_program(Script()
                                   .menu(40099)
                                   .set(dlg105::kB, 300)
                                   .set(dlg105::kH, 600)
                                   .set(dlg105::kBf, 800)
                                   .set(dlg105::kHf, "100.7")
                                   .set(dlg105::kAsp, "0.1")
                                   .draw(dlg::kPreview)
                                   .set(dlg105::kAsp, "0.11")
                                   .draw(dlg::kPreview));
  const std::string t = run.transcript;
  const size_t first = t.find("> print draw 1003");
  const size_t second = t.find("> print draw 1003", first + 1);
  ASSERT_NE(second, std::string::npos) << t;
  const std::string two = t.substr(first, second - first);
  const std::string four = t.substr(second);
  for (const char* line : {"line 100.00 800.00 900.00 800.00", "line 900.00 800.00 900.00 700.00",
                           "line 650.00 700.00 650.00 200.00", "line 350.00 200.00 650.00 200.00",
                           "integer 800.00 70.00 300.00", "circle 390.00 240.00 12.00", "circle 610.00 240.00 12.00"}) {
    EXPECT_NE(two.find(line), std::string::npos) << line << "\n" << two;
    EXPECT_NE(four.find(line), std::string::npos) << line << "\n" << four;
  }
  EXPECT_EQ(two.find("circle 390.00 760.00"), std::string::npos) << two;
  EXPECT_NE(four.find("circle 390.00 760.00 12.00"), std::string::npos) << four;
  EXPECT_NE(four.find("circle 610.00 760.00 12.00"), std::string::npos) << four;
}

TEST(FlangedDialog, FromTheMenuThroughCalculateToTheViewItem) {
  struct Run {
    int menu, view;
    std::string fields;
    const char* title;
    const char* report;
  };
  const Run runs[] = {
      {40099, 40098, moment("100"), "ZOQ-105Ｔ形截面梁正截面配筋计算", "Ｔ形梁正截面设计.out"},
      {40030, 40031, moment("1000"), "ZOQ-106Ｔ形截面梁正截面承载力复核", "Ｔ形梁正截面复核.out"},
      {40140, 40141, moment("100").set(dlg105::kBf, 150).set(dlg105::kHf, 100), "ZOQ-107凸或凹形截面梁正截面承载力设计",
       "凹凸梁正截面设计.out"},
      {40207, 40208, moment("1000").set(dlg105::kBf, 150).set(dlg105::kHf, 100),
       "ZOQ-108凸或凹形截面梁正截面承载力复核", "凹凸梁正截面复核.out"},
  };
  for (const Run& r : runs) {
    SCOPED_TRACE(r.title);
    ProgramRun run = run_program(
        Script().menu(r.menu).raw("print title").print(dlg105::kInputGroup).print(dlg105::kMLabel).str() + r.fields +
        Script()
            .button(dlg105::kCalculate)
            .print(dlg::kResult)
            .button(dlg::kPaneButton)
            .print(dlg::kPaneButton)
            .raw("print size")
            .button(dlg105::kClose)
            .menu(r.view)
            .raw("print window")
            .raw("close child")
            .str());
    const std::string& t = run.transcript;
    EXPECT_EQ(t.find("refused"), std::string::npos) << t;
    EXPECT_NE(t.find(std::string("title: ") + r.title), std::string::npos) << t;
    const bool check = r.menu == 40030 || r.menu == 40207;
    EXPECT_NE(t.find(check ? "1013: 纵筋面积(输入)\n> print 1014\n1014: As/mm^2" : "1013: M，A's(输入)\n> print 1014\n1014: M/kN·m"),
              std::string::npos)
        << t;
    EXPECT_EQ(t.find("输入数据有误"), std::string::npos) << t;
    EXPECT_NE(t.find("1124: 关闭简报\n> print size\nsize: 315"), std::string::npos) << t;
    EXPECT_NE(t.find(std::string("window: 查看详细结果：") + r.report + "\n|  b=  "), std::string::npos) << t;
  }
}

}  // namespace
}  // namespace zoq::test::tbeams_test
