// Modules 1301 and 1302, beams with an opening in the web: from the menu item through
// the calculate button (and the passes of 1302) to the result lines, the report window
// and the files, compared with golden files; the checks of the read-back; the filling
// of the dialogs; the previews; the branches of the calculation that the dialog's
// checks keep out of reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "book/book_fixture.h"
#include "book/fig_support.h"
#include "book/sketch_faults.h"
#include "kernel/calculation_fixture.h"
#include "modules/toolkit.h"
#include "openings/openings.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"
#include "text/paths.h"

namespace zoq::test::openings_test {
namespace {

// The fields of a rectangular opening of 200 x 400 in a beam 250 x 600 (hc = ht = 200),
// C30 (list position 2), bars 400 (4), stirrups 300 (2) at 100 mm.
Script rect_opening() {
  Script s;
  s.set(dlg127::kB, 250).set(dlg127::kH, 600).set(dlg127::kHole, 200).set(dlg127::kLength, 400);
  s.set(dlg127::kE, 0).set(dlg127::kA, 40);
  s.pick(dlg127::kConcrete, 2).pick(dlg127::kSteel, 4).pick(dlg127::kStirrupSteel, 2).set(dlg127::kSpacing, 100);
  return s;
}
// A circular opening of 200 in a beam 250 x 700 (hc = ht = 250, d/h = 0.286).
Script circ_opening() {
  Script s;
  s.set(dlg127::kB, 250).set(dlg127::kH, 700).set(dlg137::kDiameter, 200).set(dlg137::kE, 0).set(dlg127::kA, 40);
  s.pick(dlg127::kConcrete, 2).pick(dlg127::kSteel, 4).pick(dlg127::kStirrupSteel, 2).set(dlg127::kSpacing, 100);
  return s;
}

ModuleFiles files_of(int menu) {
  if (menu == 40196) return {"梁腹矩形孔边配筋.OUT", "zoq1301.tex", "zoq-1301.TXT"};
  return {"梁腹圆形孔边配筋.OUT", "zoq1302.tex", "zoq-1302.TXT"};
}

// The fields of a case hold the presses of the calculate button too.
const GoldenCase kCases[] = {
    // V1 100 kN, V 80 kN, M 150 kN·m: Av = 540 × 100 / 270 = 200.0, Ad = 76000 / (0.7071 × 360)
    // = 298.6; Nc = 1.5e8 / 410 = 365854 N; the compression chord is a small eccentric
    // member (ξ = 0.640 > 0.518), the tension chord a small eccentric one. Worked by hand:
    // the compression chord 250 × 200 is a compression member (Table 8.5.1, 400 MPa: 0.55 %
    // in all, 0.20 % a face): As1 = As2 = 0.275 % × 250 × 200 = 137.5 mm² (106.6 by its
    // equilibrium, 0.43 % in all, given before); the tension chord's faces at least 0.2 % ×
    // 250 × 200 = 100.0 mm² (8.5.1), held.
    {"1301-worked", 40196,
     rect_opening().set(dlg127::kV1, 100).set(dlg127::kV, 80).set(dlg127::kM, 150).button(dlg127::kCalculate),
     {"1025: 箍Av=200.0;AsvC,AsvT=28.9,144.3;斜筋Ad=298.6 mm^2", "1026: 纵筋As1=As2=137.5; As3=479.0; As4= 759.5mm^2",
      "|  Nc=  365853.7; Nt=  365853.7 N", "|  λc=  1.250; λt=  1.875"}},
    // Worked by hand (GB 50010 6.2.17-3 and 6.2.14): V1 100, V 80, M 60: Nc = 60e6 / 410 =
    // 146,341 N; Vc = 72,000 N, Mc = 72000 × 400 / 2 = 14.4e6 N·mm, e0c = 98.40, ea = 20, e
    // = 98.40 + 20 + 100 − 40 = 178.40; ξ = 146341 / (14.3 × 250 × 160) = 0.256 ≤ ξb, large
    // eccentric compression, but x = Nc / (fc b) = 146341 / 3575 = 40.9 < 2a' = 80: the
    // compression bars do not reach f'y, the moments about them (6.2.14): e' = 98.40 + 20 −
    // 100 + 40 = 58.40, As1 = As2 = 146341 × 58.40 / (360 × 120) = 197.8 mm², above the
    // least 137.5 of Table 8.5.1. It took 6.2.17-2 below 2a': 131.7, raised to 137.5 (30 %
    // short). The tension chord, small eccentric: Vt = 24,000 N, e0 = 2.4e6 / 146341 = 16.4,
    // e' = 90 − 40 + 16.4 = 66.4, As3 = 146341 × 66.4 / 43200 = 224.9; e0 = 7.2e6 / 146341 =
    // 49.2, e' = 90 − 40 − 49.2 = 0.8 ≤ 60, e' = 110 − 40 + 49.2 = 119.2, As4 = 146341 ×
    // 119.2 / 43200 = 403.8.
    {"1301-chord-below-2a", 40196,
     rect_opening().set(dlg127::kV1, 100).set(dlg127::kV, 80).set(dlg127::kM, 60).button(dlg127::kCalculate),
     {"1026: 纵筋As1=As2=197.8; As3=224.9; As4= 403.8mm^2",
      "|  x=Nc/(Fc×b)=  40.9mm<2a\"= 80mm; e\"=  58.40 mm; As1=As2=Nc×e\"/[Fy(Hc0-a)]=  197.8 mm^2"}},
    // V 20 kN, M 60 kN·m: the first area of the tension chord's stirrups is 1.0 mm²; the
    // stirrups carry at least 0.36 ft b ht0 = 20592 N, so AsvT = 0.36 × 1.43 × 250 × 100 /
    // 270 = 47.7 mm². The compression chord is large eccentric, x = 40.9 < 2a', and N lies
    // between its bars (e' = 24.6 + 20 − 100 + 40 = −15.4 mm, 6.2.14): the least of a
    // compression member, 137.5 mm² a face (Table 8.5.1).
    {"1301-minimum-stirrups-detailing", 40196,
     rect_opening().set(dlg127::kV1, 100).set(dlg127::kV, 20).set(dlg127::kM, 60).button(dlg127::kCalculate),
     {"1025: 箍Av=200.0;AsvC,AsvT=按构造, 47.7;", "1026: 纵筋As1=As2=137.5;", "|  Vts=  20592.0"}},
    // Worked by hand: the worked opening with bars of 500 MPa (fy 435, ξb 0.482), V1 50, V
    // 20, M 35: Nc = 35e6 / 410 = 85366 N; the compression chord in large eccentric
    // compression, x = 85366 / (14.3 × 250) = 23.9 < 2a' (6.2.17-3), needs by the moments
    // about A's (6.2.14) 85366 × (42.17 + 20 − 100 + 40) / (435 × 120) = 3.6 mm² and takes
    // the least of a compression member of 500 MPa bars, 0.50 % in all, 0.25 % × 250 × 200 =
    // 125.0 mm² a face (Table 8.5.1); the tension chord, small eccentric: As3 = 85366 × (90 − 40 +
    // 600000 / 85366) / (435 × 120) = 93.3 mm², raised to 0.2 % × 250 × 200 = 100.0 (8.5.1;
    // 45 ft/fy = 0.148 %), As4 = 85366 × (110 − 40 + 1800000 / 85366) / 52200 = 149.0.
    {"1301-chords-at-their-least", 40196,
     rect_opening().pick(dlg127::kSteel, 5).set(dlg127::kV1, 50).set(dlg127::kV, 20).set(dlg127::kM, 35)
         .button(dlg127::kCalculate),
     {"1026: 纵筋As1=As2=125.0; As3=100.0; As4= 149.0mm^2", "|  取As3= 100.0 mm^2"}},
    // e = h/20 = 30 passes; stirrups of grade 500 count with 360 in shear (4.2.3); Ad of
    // 1000 mm² or more is written without decimals.
    {"1301-eccentric-grade500", 40196,
     rect_opening().set(dlg127::kE, 30).pick(dlg127::kConcrete, 3).pick(dlg127::kStirrupSteel, 5)
         .set(dlg127::kV1, 400).set(dlg127::kV, 100).set(dlg127::kM, 200).button(dlg127::kCalculate),
     {"1025: 箍Av=600.0;", ";斜筋Ad=1194. mm^2", "|  B= 250; H=  600; a= 40; Hh= 200; Lh= 400mm; C35; Fyd= 360.; Fyv= 360."}},
    // Worked by hand: the worked opening with stirrups of grade 500, taken in shear at
    // most as 360 (GB 50010 4.2.3): Av = 540 × 100 / 360 = 150.0; AsvC = (72000 - 1.75 /
    // 2.25 × 1.43 × 250 × 160 - 0.07 × 214500) × 100 / (360 × 160) = 21.7; AsvT = (24000 -
    // 1.75 / 2.875 × 1.43 × 250 × 160 + 0.2 × 365854) × 100 / (360 × 160) = 108.3 (with
    // 435: 124.1, 18.0 and 89.6, 17 % short).
    {"1301-grade500-stirrups", 40196,
     rect_opening().pick(dlg127::kStirrupSteel, 5).set(dlg127::kV1, 100).set(dlg127::kV, 80).set(dlg127::kM, 150)
         .button(dlg127::kCalculate),
     {"1025: 箍Av=150.0;AsvC,AsvT=21.7,108.3;斜筋Ad=298.6 mm^2", "Fyv= 360."}},
    // Worked by hand: L/h = 1000 / 600 = 1.667 > 1.6 and L/hh = 1000 / 200 = 5.0 > 4.0: the
    // size rules stop the calculation, each named in both files and in the result (the
    // result said "孔洞尺寸不符合要求！" alone, and no line named either); field 1026 empty.
    {"1301-opening-too-long", 40196,
     rect_opening().set(dlg127::kLength, 1000).set(dlg127::kV1, 100).set(dlg127::kV, 80).set(dlg127::kM, 150)
         .button(dlg127::kCalculate),
     {"1025: 孔洞尺寸不符合要求！(Lh/H>1.60;Lh/Hh>4.00)", "1026: \n", " Lh/H=1.667＞1.60", " Lh/Hh=5.000＞4.00"}},
    // Vc = 0.9 × 200 kN = 180000 N > 0.25 × 14.3 × 250 × 160 = 143000 N.
    {"1301-chord-shear-too-high", 40196,
     rect_opening().set(dlg127::kV1, 100).set(dlg127::kV, 200).set(dlg127::kM, 150).button(dlg127::kCalculate),
     {"1025: Vc>0.25FcBH_c0, 受压弦杆尺寸不符合要求！", "1026: \n"}},
    // The worked opening in a beam 900 high (hc = ht = 350): a reminder that the chords'
    // stirrups take 8 mm bars at least (9.2.9-2), which the module gives as areas.
    {"1301-deep-beam-stirrups-reminder", 40196,
     rect_opening().set(dlg127::kH, 900).set(dlg127::kV1, 100).set(dlg127::kV, 80).set(dlg127::kM, 150)
         .button(dlg127::kCalculate),
     {"|  梁高h>800mm, 弦杆箍筋直径不宜小于8mm(9.2.9条)"}},
    // Three presses: Avmin = (150000 - 74324) / (2 × 2.414 × 270) = 58.1; Admin = 2 × 270 ×
    // 120 / 360 = 180.0; then the stirrups of the compression chord.
    {"1302-three-passes", 40197,
     circ_opening().set(dlg137::kLambda, 2).set(dlg127::kV, 150).set(dlg127::kM, 100).button(dlg127::kCalculate)
         .print(dlg::kResult).set(dlg137::kAv, 120).button(dlg127::kCalculate).print(dlg::kResult)
         .set(dlg137::kAd, 300).button(dlg127::kCalculate),
     {"1025: 垂直箍筋截面积至少为Avmin=  58.1mm^2", "1025: 倾斜钢筋截面积至少为Admin= 180.0mm^2",
      "1025: 孔侧垂直箍Av=120.0;斜筋Ad=300.0;AsvC=按构造,可配二肢箍φ 6"}},
    // Worked by hand: d0 300 on h 700: hc = ht = (700 − 300) / 2 = 200; d0/h = 0.429 > 0.35
    // and hc/h = 0.286 < 0.35 stop the calculation, each named in both files and in the
    // result (the result said "孔洞尺寸不符合要求！" alone, the book named neither).
    {"1302-opening-too-large", 40197,
     circ_opening().set(dlg137::kDiameter, 300).set(dlg137::kLambda, 2).set(dlg127::kV, 150).set(dlg127::kM, 100)
         .button(dlg127::kCalculate),
     {"1025: 孔洞尺寸不符合要求！(Hh/H>0.35;Hc/H<0.35)", " Hh/H=0.429＞0.35", " Hc/H=0.286＜0.35"}},
    // A T section: Avmin 326.5 with 1.75/(λ+1), the check of Av with 0.7 ft b h0 (315.1);
    // [V] = 0.30 × 14.3 × 250 × 460 = 493350 N < 500000 N shows in field 1025.
    {"1302-flanged-section-too-small", 40197,
     circ_opening().set(dlg127::kBf, 600).set(dlg137::kHf, 100).set(dlg137::kLambda, 2).set(dlg127::kV, 500)
         .set(dlg127::kM, 100).button(dlg127::kCalculate).print(dlg::kResult).set(dlg137::kAv, 320)
         .button(dlg127::kCalculate).print(dlg::kResult).set(dlg137::kAd, 500).button(dlg127::kCalculate),
     {"1025: 垂直箍筋截面积至少为Avmin= 326.5mm^2", "1025: 倾斜钢筋截面积至少为Admin= 480.0mm^2",
      "1025: V>[V],截面不足;孔侧垂直箍Av=320.0;斜筋Ad=500.0;AsvC=255.7,可配二肢箍φ14",
      "|  V>[V],不满足截面尺寸要求！[V]=  493350."}},
    // Worked by hand: stirrups of grade 500 at most 360 in shear (4.2.3), V 250: Avmin =
    // (250000 - 74324) / (2 × 2.414 × 360) = 101.1 (83.6 with 435); Admin = 2 × 435 × 120 /
    // 360 = 290.0 (the stirrups' own strength, the larger Ad); AsvC = 100 × (200000 -
    // 67568 - 0.7071 × 360 × 300 - 0.07 × 216216) / (360 × 210) = 54.1 (44.8 with 435).
    {"1302-grade500-stirrups", 40197,
     circ_opening().pick(dlg127::kStirrupSteel, 5).set(dlg137::kLambda, 2).set(dlg127::kV, 250).set(dlg127::kM, 100)
         .button(dlg127::kCalculate).print(dlg::kResult).set(dlg137::kAv, 120).button(dlg127::kCalculate)
         .print(dlg::kResult).set(dlg137::kAd, 300).button(dlg127::kCalculate),
     {"1025: 垂直箍筋截面积至少为Avmin= 101.1mm^2", "1025: 倾斜钢筋截面积至少为Admin= 290.0mm^2",
      "1025: 孔侧垂直箍Av=120.0;斜筋Ad=300.0;AsvC= 54.1,可配二肢箍φ 6"}},
    // Worked by hand: the circular opening of 1302-three-passes in a beam 900 high (C30, hc
    // = ht = 350, hc0 = 310): Nc = 100e6 / (200 + 175 + 192.5) = 176211.5 N; Vc = 0.9 × 1.43
    // × 250 × 310 = 99742.5 N; AsvC = 100 × (120000 − 99742.5 − 0.7071 × 360 × 300 − 0.07 ×
    // 176211.5) / (270 × 310) = −81.8 mm²: the smallest bar, φ6, where a beam higher than
    // 800 mm takes 8 mm (9.2.9-2): φ8 (φ6 before).
    {"1302-deep-beam-eight-mm-stirrups", 40197,
     circ_opening().set(dlg127::kH, 900).set(dlg137::kLambda, 2).set(dlg127::kV, 150).set(dlg127::kM, 100)
         .button(dlg127::kCalculate).print(dlg::kResult).set(dlg137::kAv, 120).button(dlg127::kCalculate)
         .print(dlg::kResult).set(dlg137::kAd, 300).button(dlg127::kCalculate),
     {"梁高h>800mm, 箍筋直径不宜小于8mm(9.2.9条), 取φ8", ",可配二肢箍φ 8"}},
    // An Av below Avmin with Ad 0 is checked and Ad asked for; at the last pass both
    // minimums are checked again and their failures said. λ 4 is taken as 3. Worked by
    // hand: Avmin = (150000 − 1.75 / 4 × 1.43 × 250 × 660 × (1 − 1.61 × 200 / 700)) / (2 ×
    // 2.414 × 270) = 72.3, Admin = 2 × 270 × 50 / 360 = 75.0: Av 50 and Ad 60 fall short,
    // said in result 1025 too (in a message box and the files alone before).
    {"1302-minimums-not-met", 40197,
     circ_opening().set(dlg137::kLambda, 4).set(dlg127::kV, 150).set(dlg127::kM, 100).button(dlg127::kCalculate)
         .print(dlg::kResult).set(dlg137::kAv, 50).button(dlg127::kCalculate).print(dlg::kResult)
         .set(dlg137::kAd, 60).button(dlg127::kCalculate),
     {"message: 提示！: 输入的Av小于需要的最小值，请重新输入！\nmessage: 提示！: 请输入实配倾斜钢筋截面积Ad，再计算...！",
      "1025: Av不足;倾斜钢筋截面积至少为Admin=  75.0mm^2", "1025: Av,Ad不足;孔侧垂直箍Av= 50.0;斜筋Ad= 60.0;AsvC= 38.8,可配二肢箍φ 6",
      "message: 提示！: 输入的Av小于需要的最小值，请重新输入！\nmessage: 提示！: 输入的Ad小于需要的最小值，请重新输入！",
      "|  输入的Av小于需要的最小值Avmin=", "|  输入的Ad小于需要的最小值Admin=  75.0 mm^2！"}},
    // Worked by hand: the circular opening of 1302-three-passes under V 50 kN: Vc = 1.75 / 3
    // × 1.43 × 250 × 660 × (1 − 1.61 × 200 / 700) = 74324 N carries V, so Avmin = 0 (shown
    // −18.7 before: (50000 − 74324) / (2 × 2.414 × 270)); Admin = 2 × 270 × 120 / 360 =
    // 180.0; AsvC = 100 × (40000 − 67568 − 0.7071 × 360 × 300 − 0.07 × 216216) / (270 × 210)
    // = −210.0: the chord's stirrups by detailing (shown −210.0 before), the smallest bar.
    {"1302-concrete-carries-the-shear", 40197,
     circ_opening().set(dlg137::kLambda, 2).set(dlg127::kV, 50).set(dlg127::kM, 100).button(dlg127::kCalculate)
         .print(dlg::kResult).set(dlg137::kAv, 120).button(dlg127::kCalculate).print(dlg::kResult)
         .set(dlg137::kAd, 300).button(dlg127::kCalculate),
     {"1025: 垂直箍筋截面积至少为Avmin=   0.0mm^2", "1025: 倾斜钢筋截面积至少为Admin= 180.0mm^2",
      "1025: 孔侧垂直箍Av=120.0;斜筋Ad=300.0;AsvC=按构造,可配二肢箍φ 6"}},
};

std::string script_of(const GoldenCase& c) {
  const bool rect = c.menu == 40196;
  return "menu " + std::to_string(c.menu) + "\n" + c.fields + Script().print(dlg::kResult).str() +
         (rect ? Script().print(dlg::kResult2).str() : "") +
         Script().button(dlg::kReportButton).raw("print window").raw("close child").str();
}

void golden_run(const GoldenCase& c) { expect_golden_run(run_program(script_of(c)), "openings", c, files_of(c.menu)); }

ZOQ_GOLDEN_CASES(Openings, "openings", kCases, golden_run);

// ------------------------------------------------------------------ requirements not below zero

// The least Av of 1302 (pass 0) and the compression chord's stirrups of 1301 worked here
// from their formulas: a shear that the concrete carries asks for no area by
// calculation, shown as 0.0 (Av) or "按构造" (AsvC), never as a negative area. 1302 with
// the circular opening above, λ 2: Vc = 1.75 / 3 × 1.43 × 250 × 660 × (1 − 1.61 × 200 /
// 700), Avmin = (V − Vc) / (2 × 2.414 × 270). 1301 with the rectangular opening above, V1
// 100, M 150: AsvC = (0.9 V − 1.75 / (1.25 + 1) × 1.43 × 250 × 160 − 0.07 × 0.3 × 14.3 ×
// 250 × 200) × 100 / (270 × 160).
struct NoNegativeCase {
  const char* name;
  int menu;
  double v;  // kN
};
void PrintTo(const NoNegativeCase& c, std::ostream* os) { *os << c.name; }

const NoNegativeCase kNoNegativeCases[] = {
    {"1302 V well within Vc", 40197, 50},   {"1302 V just within Vc", 40197, 74.3},
    {"1302 V just past Vc", 40197, 74.4},   {"1302 V well past Vc", 40197, 150},
    {"1301 chord shear well carried", 40196, 30}, {"1301 chord shear just carried", 40196, 66.1},
    {"1301 chord shear just not carried", 40196, 66.2}, {"1301 worked shear", 40196, 80},
};

void check_no_negative(const NoNegativeCase& c) {
  const bool circ = c.menu == 40197;
  const std::string fields =
      circ ? circ_opening().set(dlg137::kLambda, 2).set(dlg127::kV, std::to_string(c.v)).set(dlg127::kM, 100).str()
           : rect_opening().set(dlg127::kV1, 100).set(dlg127::kV, std::to_string(c.v)).set(dlg127::kM, 150).str();
  const ProgramRun run = run_in_process("menu " + std::to_string(c.menu) + "\n" + fields +
                                        Script().button(dlg127::kCalculate).print(dlg::kResult).str());
  double need = 0.0;
  std::string label;
  if (circ) {
    const double vc = 1.75 / 3.0 * 1.43 * 250 * 660 * (1.0 - 1.61 * 200 / 700);
    need = (1000.0 * c.v - vc) / (2 * 2.414 * 270);
    label = "1025: 垂直箍筋截面积至少为Avmin=";
  } else {
    need = (900.0 * c.v - 1.75 / 2.25 * 1.43 * 250 * 160 - 0.07 * 0.3 * 14.3 * 250 * 200) * 100 / (270.0 * 160);
    label = "1025: 箍Av=200.0;AsvC,AsvT=";
  }
  const size_t at = run.transcript.find(label);
  ASSERT_NE(at, std::string::npos) << run.transcript;
  const std::string shown = run.transcript.substr(at + label.size(), 12);
  if (need < 0.0 && !circ) {
    EXPECT_EQ(shown.rfind("按构造", 0), 0u) << run.transcript;
  } else {
    EXPECT_NEAR(std::stod(shown), std::max(0.0, need), 0.06) << shown;
  }
}
ZOQ_CASE_TESTS(NoNegative, RequirementsAreNotBelowZero, kNoNegativeCases, check_no_negative);

// ------------------------------------------------------------------ read-back checks

// The forces: V1 100 kN, V 80 kN and M 150 kN·m at the rectangular opening; λ 2, V 150 kN
// and M 100 kN·m at the circular one.
Script rect_with_forces() {
  Script s = rect_opening();
  s.set(dlg127::kV1, 100).set(dlg127::kV, 80).set(dlg127::kM, 150);
  return s;
}
Script circ_with_forces() {
  Script s = circ_opening();
  s.set(dlg137::kLambda, 2).set(dlg127::kV, 150).set(dlg127::kM, 100);
  return s;
}

const ReadBackCase kInputCases[] = {
    {"1301 e of h/20 passes", 40196, rect_with_forces().set(dlg127::kE, 30), {}, true},
    {"1301 e above h/20", 40196, rect_with_forces().set(dlg127::kE, 31), {"message: 错误！: 孔洞偏心距e不得大于h/20！"}, false},
    {"1301 upward e only warns", 40196, rect_with_forces().set(dlg127::kE, -10), {"message: 警告！: 孔洞不宜向上偏！"}, true},
    {"1301 blank e", 40196, rect_with_forces().blank(dlg127::kE),
     {"message: 警告！: 孔洞不宜向上偏！", "message: 错误！: 输入框中的数据不能识别，请重新输入！"}, false},
    // (300 + 1)/2 = 150.5 passes above, (300 - 1)/2 = 149.5 fails below.
    {"1301 lower chord of 149.5", 40196, rect_with_forces().set(dlg127::kH, 500).set(dlg127::kE, 1),
     {"message: 错误！: 孔洞下受拉肢高不应小于150mm！"}, false},
    {"1301 narrow and low", 40196, rect_with_forces().set(dlg127::kB, 40).set(dlg127::kH, 40),
     {"message: 错误！: 输入的 b 不能小于允许值 50 mm！", "message: 错误！: 输入的 h 不能小于允许值 50 mm！"},
     false},
    {"1301 grade 600", 40196, rect_with_forces().pick(dlg127::kSteel, 6), {"message: 提示！: 此功能对600级钢筋暂不能计算！"}, false},
    {"1301 C25 with grade 500 stirrups", 40196,
     rect_with_forces().pick(dlg127::kConcrete, 1).pick(dlg127::kStirrupSteel, 5), {}, true},
    {"1301 a of zero", 40196, rect_with_forces().set(dlg127::kA, 0), {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"1301 blank a", 40196, rect_with_forces().blank(dlg127::kA), {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"},
     false},
    // 2a = 200 leaves no lever arm in a chord 200 high.
    {"1301 a of half the chord", 40196, rect_with_forces().set(dlg127::kA, 100),
     {"message: 错误！: 钢筋中心至混凝土近边距离a应小于弦杆高度的一半！"}, false},
    // ht - a - a' = 2 mm: the chord bars beyond their format; the fields widen and the
    // result is shown, no longer refused.
    {"1301 a just below half the chord", 40196, rect_with_forces().set(dlg127::kA, 99), {}, true},
    {"1301 a well below half the chord", 40196, rect_with_forces().set(dlg127::kA, 80), {}, true},
    {"1301 opening of no height", 40196, rect_with_forces().set(dlg127::kHole, 0),
     {"message: 错误！: 孔洞高必须大于 0 ！"}, false},
    {"1301 blank length", 40196, rect_with_forces().blank(dlg127::kLength), {"message: 错误！: 孔长不能小于 0 ！"}, false},
    {"1301 spacing of zero", 40196, rect_with_forces().set(dlg127::kSpacing, 0), {"message: 错误！: 箍筋间距不能是 0 ！"}, false},
    {"1301 blank spacing", 40196, rect_with_forces().blank(dlg127::kSpacing), {"message: 错误！: 箍筋间距不能小于 0 ！"}, false},
    {"1301 blank shear", 40196, rect_with_forces().blank(dlg127::kV), {"message: 错误！: 孔中心V不能小于 0 ！"}, false},
    {"1301 blank edge shear", 40196, rect_with_forces().blank(dlg127::kV1), {"message: 错误！: 洞边缘截面处较大剪力不能小于 0 ！"},
     false},
    {"1301 zero moment", 40196, rect_with_forces().set(dlg127::kM, 0), {"message: 错误！: 孔中心M必须大于 0 ！"}, false},
    {"1301 b too wide for the file", 40196, rect_with_forces().set(dlg127::kB, 123456),
     {"message: 错误！: 输入的 b 不能大于允许值 99999 mm！"}, false},
    {"1301 moment too wide for the file", 40196, rect_with_forces().set(dlg127::kM, 123456),
     {"message: 错误！: 输入的 M 不能大于允许值 99999.99 kN·m！"}, false},
    {"1301 moment of infinity reads as a blank", 40196, rect_with_forces().set(dlg127::kM, "inf"),
     {"message: 错误！: 孔中心M必须大于 0 ！"}, false},
    {"1302 e of h/10 passes", 40197, circ_with_forces().set(dlg127::kH, 600).set(dlg137::kE, 60), {}, true},
    {"1302 e above h/10", 40197, circ_with_forces().set(dlg137::kE, 71),
     {"message: 错误！: 孔洞偏心距e不得大于h/10！"}, false},
    {"1302 flange width without thickness", 40197, circ_with_forces().set(dlg127::kBf, 600).set(dlg137::kHf, 0),
     {"message: 错误！: b'f与h'f应同为0或同＞0！"}, false},
    {"1302 rectangular section", 40197, circ_with_forces().set(dlg127::kBf, 0).set(dlg137::kHf, 0), {}, true},
    {"1302 blank flange width", 40197, circ_with_forces().blank(dlg127::kBf).set(dlg137::kHf, 0),
     {"message: 错误！: 输入框中的数据不能识别，请重新输入！"},
     false},
    {"1302 a of the whole chord", 40197, circ_with_forces().set(dlg127::kA, 250),
     {"message: 错误！: 钢筋中心至混凝土近边距离a应小于孔洞上受压肢高！"}, false},
    {"1302 blank shear span ratio", 40197, circ_with_forces().blank(dlg137::kLambda), {"message: 错误！: 梁剪跨比λ不能小于 0 ！"},
     false},
    {"1302 blank Av", 40197, circ_with_forces().blank(dlg137::kAv), {"message: 错误！: Av不能小于 0 ！"}, false},
    {"1302 blank Ad", 40197, circ_with_forces().blank(dlg137::kAd), {"message: 错误！: Ad不能小于 0 ！"}, false},
    {"1302 negative diameter", 40197, circ_with_forces().set(dlg137::kDiameter, -10),
     {"message: 错误！: 孔直径不能小于 0 ！"}, false},
    // The book's section is drawn at 35/500 × 500/700 = 0.05 units per mm for b 500, h 700:
    // a flange 20000 wide would be 1000 units, its dimension line 1010, beyond three
    // digits; 19799 (989 units) is the widest it draws (worked by hand from the scale).
    {"1302 flange wider than the book draws", 40197,
     circ_with_forces().set(dlg127::kB, 500).set(dlg127::kBf, 20000).set(dlg137::kHf, 100),
     {"message: 错误！: 输入的 b'f 不能大于允许值 19799 mm！"}, false},
    {"1302 the widest flange the book draws", 40197,
     circ_with_forces().set(dlg127::kB, 500).set(dlg127::kBf, 19799).set(dlg137::kHf, 100), {}, true},
    {"1302 flange as deep as the beam", 40197, circ_with_forces().set(dlg127::kBf, 600).set(dlg137::kHf, 700),
     {"message: 错误！: 翼缘厚h'f必须小于梁高h！"}, false},
    {"1302 flange just within the beam", 40197, circ_with_forces().set(dlg127::kBf, 600).set(dlg137::kHf, 699), {},
     true},
};

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run = run_in_process("menu " + std::to_string(c.menu) + "\n" + c.fields +
                                        Script().button(dlg127::kCalculate).print(dlg::kResult).str());
  const size_t pressed = run.transcript.find("> button 1122");
  ASSERT_NE(pressed, std::string::npos) << run.transcript;
  // The passes of module 1302 inform as they go: only a refusal must not show.
  expect_read_back(run, c.messages, c.calculated, files_of(c.menu).input, pressed, "message: 错误！");
}
ZOQ_READ_BACK_CASES(Openings, kInputCases, check_read_back);

// ------------------------------------------------------------------ the dialogs

TEST(OpeningsDialog, DefaultsThenTheInputDataFile) {
  ProgramRun run = run_program(Script()
                                   .menu(40196)
                                   .print(dlg127::kB)
                                   .print(dlg127::kH)
                                   .print(dlg127::kHole)
                                   .print(dlg127::kLength)
                                   .print(dlg127::kE)
                                   .print(dlg127::kA)
                                   .print(dlg127::kConcrete)
                                   .print(dlg127::kSteel)
                                   .print(dlg127::kStirrupSteel)
                                   .print(dlg127::kSpacing)
                                   .print(dlg127::kV1)
                                   .print(dlg::kResult2)
                                   .state(dlg127::kBf)
                                   .state(dlg137::kAv)
                                   .state(dlg137::kAd)
                                   .state(dlg127::kSteelGroup)
                                   .print(dlg127::kBfLabel)
                                   .print(dlg127::kAvLabel)
                                   .print(dlg127::kAdLabel)
                                   .draw(dlg::kPreview)
                                   .str() +
                               rect_opening()
                                   .set(dlg127::kE, -5)
                                   .set(dlg127::kV1, 100)
                                   .set(dlg127::kV, 80)
                                   .set(dlg127::kM, 150)
                                   .button(dlg127::kCalculate)
                                   .button(dlg::kClose)
                                   .menu(40196)
                                   .print(dlg127::kE)
                                   .print(dlg127::kLength)
                                   .print(dlg127::kConcrete)
                                   .print(dlg127::kStirrupSteel)
                                   .print(dlg127::kV1)
                                   .print(dlg127::kM)
                                   .draw(dlg::kPreview)
                                   .str());
  // Defaults, and their preview as the dialog opens.
  EXPECT_NE(run.transcript.find("1090: 200\n> print 1120\n1120: 600\n> print 1086\n1086: 200\n> print 1089\n1089: 300\n"
                                "> print 1059\n1059: 0\n> print 1057\n1057: 40\n> print 1035\n1035: C30\n> print 1036\n"
                                "1036: 400\n> print 1037\n1037: 300\n> print 1119\n1119: 50\n> print 1007\n1007: 0.00\n"
                                "> print 1026\n1026: 等待计算\n> print state 1042\nstate 1042: 3\n> print state 1019\n"
                                "state 1019: 3\n> print state 1021\nstate 1021: 3\n> print state 1013\nstate 1013: 3\n"
                                "> print 1031\n1031: \n> print 1030\n1030: \n> print 1045\n1045: \n"
                                "> print draw 1003\ndraw 1003: 74 items"),
            std::string::npos)
      << run.transcript;
  // Filled again from the file that the read-back wrote, with the preview drawn.
  EXPECT_NE(run.transcript.find("1059: -5\n> print 1089\n1089: 400\n> print 1035\n1035: C30\n> print 1037\n1037: 300\n"
                                "> print 1007\n1007: 100.00\n> print 1017\n1017: 150.00\n> print draw 1003\n"
                                "draw 1003: 81 items"),
            std::string::npos)
      << run.transcript;
  EXPECT_EQ(read_bytes(run.file("zoq-1301.TXT")),
            "  250,  600,   30,  400,  300,   40,    0,   -5,  200,  400,  100,  150.00,  100.00,   80.00,    0.00,"
            "    0.00\r\n"
            " \xD5\xE2\xCA\xC7ZOQ-BMH\xC6\xC1\xC4\xBB\xBD\xBB\xBB\xA5\xCA\xE4\xC8\xEB\xD0\xCE\xB3\xC9\xB5\xC4\xCA\xE4"
            "\xC8\xEB\xCA\xFD\xBE\xDD\xCE\xC4\xBC\xFE\r\n"
            " IB,IH,ICS,ISS,MSS,IA,IBF,IE0,IHH,LH,S,M,V1,V,ADR,AVR\r\n");
}

TEST(OpeningsDialog, CircularDialogAndItsFile) {
  ProgramRun run = run_program(Script()
                                   .menu(40197)
                                   .print(dlg137::kE)
                                   .print(dlg137::kHf)
                                   .print(dlg127::kBf)
                                   .print(dlg137::kAv)
                                   .print(dlg137::kAd)
                                   .print(dlg::kResult2)
                                   .print(dlg127::kLength)
                                   .state(dlg127::kSteelGroup)
                                   .str() +
                               circ_opening()
                                   .set(dlg127::kBf, 600)
                                   .set(dlg137::kHf, 100)
                                   .set(dlg137::kAv, "320.5")
                                   .set(dlg137::kAd, "12.25")
                                   .set(dlg137::kLambda, 2)
                                   .set(dlg127::kV, 150)
                                   .set(dlg127::kM, 100)
                                   .button(dlg127::kCalculate)
                                   .button(dlg::kClose)
                                   .menu(40197)
                                   .print(dlg127::kBf)
                                   .print(dlg137::kHf)
                                   .print(dlg137::kE)
                                   .print(dlg137::kAv)
                                   .print(dlg137::kAd)
                                   .print(dlg137::kLambda)
                                   .str());
  EXPECT_NE(run.transcript.find("1121: 0\n> print 1059\n1059: 0\n> print 1042\n1042: 0\n> print 1019\n1019: 0.0\n"
                                "> print 1021\n1021: 0.0\n> print 1026\n1026: (no such field)\n> print 1089\n"
                                "1089: (no such field)\n> print state 1013\nstate 1013: 1\n"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("1042: 600\n> print 1059\n1059: 100\n> print 1121\n1121: 0\n> print 1019\n"
                                "1019: 320.5\n> print 1021\n1021: 12.25\n> print 1007\n1007: 2.00\n"),
            std::string::npos)
      << run.transcript;
  EXPECT_EQ(read_bytes(run.file("zoq-1302.TXT")).substr(0, 112),
            "  250,  700,   30,  400,  300,   40,  600,    0,  200,  100,  100,  100.00,    2.00,  150.00,   12.25,"
            "  320.50\r\n");
}

TEST(OpeningsDialog, ARefusedValueCostsOnlyItself) {
  const auto reopened = [] {
    return Script()
        .menu(40196)
        .print(dlg127::kB)
        .print(dlg127::kH)
        .print(dlg127::kLength)
        .print(dlg127::kM)
        .str();
  };
  // A refused first press saves nothing: reopened, the dialog shows its defaults.
  ProgramRun first = run_program("menu 40196\n" + rect_with_forces()
                                                      .set(dlg127::kB, 123456)
                                                      .button(dlg127::kCalculate)
                                                      .button(dlg::kClose)
                                                      .str() +
                                 reopened());
  EXPECT_FALSE(std::filesystem::exists(first.file("zoq-1301.TXT"))) << first.transcript;
  EXPECT_NE(first.transcript.find("> print 1090\n1090: 200\n> print 1120\n1120: 600\n> print 1089\n1089: 300\n"
                                  "> print 1017\n1017: 0.00\n"),
            std::string::npos)
      << first.transcript;
  // On a saved case the refused width and the moment typed with it never reach the file,
  // byte for byte, and the dialog opened again shows the case as saved.
  ProgramRun saved =
      run_program("menu 40196\n" + rect_with_forces().button(dlg127::kCalculate).button(dlg::kClose).str());
  const std::string bytes = read_bytes(saved.file("zoq-1301.TXT"));
  ASSERT_FALSE(bytes.empty()) << saved.transcript;
  ProgramRun again = run_with_files(Script()
                                        .menu(40196)
                                        .set(dlg127::kM, 99)
                                        .set(dlg127::kB, 123456)
                                        .button(dlg127::kCalculate)
                                        .button(dlg::kClose)
                                        .str() +
                                        reopened(),
                                    {{"zoq-1301.TXT", from_gbk(bytes)}});
  EXPECT_NE(again.transcript.find("message: 错误！: 输入的 b 不能大于允许值 99999 mm！"), std::string::npos)
      << again.transcript;
  EXPECT_EQ(read_bytes(again.file("zoq-1301.TXT")), bytes);
  EXPECT_NE(again.transcript.find("> print 1090\n1090: 250\n> print 1120\n1120: 600\n> print 1089\n1089: 400\n"
                                  "> print 1017\n1017: 150.00\n"),
            std::string::npos)
      << again.transcript;
}

TEST(OpeningsDialog, PreviewFollowsTheFieldsAndTheReportWindowRedrawsIt) {
  ProgramRun run = run_program(
      Script().menu(40196).set(dlg127::kLength, 600).print(dlg::kResult).print(dlg::kResult2).draw(dlg::kPreview));
  // L 600 with b 200 and h 600: s = 0.8 × 500/600; the opening 400 wide centred on 700.
  const double s = 0.8 * 500.0 / 600.0;
  char want[96];
  std::snprintf(want, sizeof want, "  rectangle %.2f %.2f %.2f %.2f colour 160", 700 - 300 * s, 500 - 100 * s,
                700 + 300 * s, 500 + 100 * s);
  EXPECT_NE(run.transcript.find(want), std::string::npos) << want << "\n" << run.transcript;
  EXPECT_NE(run.transcript.find("1025: 等待计算。。。\n> print 1026\n1026: \n"), std::string::npos) << run.transcript;

  // After the report window the preview shows the last read-back with e and L read
  // afresh from the dialog.
  ProgramRun again = run_program("menu 40196\n" + rect_with_forces()
                                                      .button(dlg127::kCalculate)
                                                      .set(dlg127::kE, 20)
                                                      .button(dlg::kReportButton)
                                                      .raw("close child")
                                                      .draw(dlg::kPreview)
                                                      .str());
  EXPECT_NE(again.transcript.find("\"   20\" colour 223"), std::string::npos) << again.transcript;
}

TEST(OpeningsDialog, ViewItemKeepsTheDialogOpen) {
  ProgramRun run = run_program("menu 40197\n" + circ_with_forces()
                                                    .button(dlg127::kCalculate)
                                                    .menu(40199)
                                                    .raw("print window")
                                                    .raw("close child")
                                                    .raw("print dialog")
                                                    .raw("print title")
                                                    .str());
  EXPECT_NE(run.transcript.find("window: 查看详细结果：梁腹圆形孔边配筋.out\n|  b= 250; h=  700;"), std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("dialog: 137 shown\n> print title\ntitle: ZOQ-1302梁腹有圆孔的梁"), std::string::npos)
      << run.transcript;
}

// An input data file that cannot be written (a folder stands in its place) is named
// and counted, so that values that were not saved are not calculated.
class OpeningsDataFileTest : public KitFixture {};

TEST_F(OpeningsDataFileTest, IsCountedAsAnInputError) {
  kit().add_dialog_resource(dialog137());
  WDialogLoad(137);
  WorkingPath path("D:\\ZOQPROJ\\");
  HrVars v;
  v.V1 = 2.0f;
  v.V = 150.0f;
  v.M = 100.0f;
  int ierr = 0;
  DialogContext fill{DialogMode::Fill, 11, path, 1302, ierr};
  DialogContext read{DialogMode::ReadBack, 11, path, 1302, ierr};
  GPDLGHR(fill, v);
  GPDLGHR(read, v);
  ASSERT_EQ(ierr, 0);
  block_data_file(path);
  GPDLGHR(read, v);
  EXPECT_EQ(ierr, 1);
  expect_last_box("无法打开文件 D:\\ZOQPROJ\\zoq-1302.TXT ！");
}

// The forces are calculated as the input data file keeps them (F8.2), Av and Ad as their
// fields show them when the dialog is opened again (F7.1).
TEST_F(OpeningsDataFileTest, ValuesAreCalculatedAsTheReopenedDialogGivesThemBack) {
  kit().add_dialog_resource(dialog137());
  WDialogLoad(137);
  WorkingPath path("D:\\ZOQPROJ\\");
  HrVars v;
  int ierr = -1;
  DialogContext fill{DialogMode::Fill, 11, path, 1302, ierr};
  DialogContext read{DialogMode::ReadBack, 11, path, 1302, ierr};
  GPDLGHR(fill, v);
  WDialogPutString(dlg137::kLambda, "2.004");
  WDialogPutString(dlg127::kV, "150.004");
  WDialogPutString(dlg127::kM, "100.006");
  WDialogPutString(dlg137::kAv, "120.04");
  WDialogPutString(dlg137::kAd, "80.06");
  GPDLGHR(read, v);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(v.V1, 2.0f);
  EXPECT_EQ(v.V, 150.0f);
  EXPECT_EQ(v.M, 100.01f);
  EXPECT_EQ(v.AVR, 120.0f);
  EXPECT_EQ(v.ADR, 80.1f);
}

// ------------------------------------------------------------------ the passes of 1302

TEST(OpeningsPasses, SizeIsCheckedAgainAtEveryPass) {
  // After the first pass the opening grows to d/h = 0.371: the next pass stops.
  ProgramRun run = run_program("menu 40197\n" + circ_with_forces()
                                                    .button(dlg127::kCalculate)
                                                    .set(dlg137::kAv, 120)
                                                    .set(dlg137::kDiameter, 260)
                                                    .button(dlg127::kCalculate)
                                                    .print(dlg::kResult)
                                                    .str());
  const size_t second = run.transcript.rfind("> button 1122");
  EXPECT_NE(run.transcript.find("1025: 孔洞尺寸不符合要求！", second), std::string::npos) << run.transcript;
  EXPECT_EQ(run.transcript.find("请输入实配倾斜钢筋截面积Ad", second), std::string::npos) << run.transcript;
  const std::vector<std::string> report = read_lines(run.file("梁腹圆形孔边配筋.OUT"));
  EXPECT_NE(std::find(report.begin(), report.end(), " Hh/H=0.371＞0.35"), report.end());
}

TEST(OpeningsPasses, ThePassesStartAfreshWhenTheDialogOpens) {
  // Through all three passes, then with the dialog opened again: an Av below the least
  // value shown before, and no Ad, asks for Ad, the result line saying that Av falls
  // short; nothing of the earlier dialog counts.
  const std::string passes = circ_with_forces()
                                 .button(dlg127::kCalculate)
                                 .set(dlg137::kAv, 120)
                                 .button(dlg127::kCalculate)
                                 .set(dlg137::kAd, 300)
                                 .button(dlg127::kCalculate)
                                 .button(dlg::kClose);
  ProgramRun run = run_program("menu 40197\n" + passes +
                               Script()
                                   .menu(40197)
                                   .set(dlg137::kAv, 50)
                                   .set(dlg137::kAd, 0)
                                   .button(dlg127::kCalculate)
                                   .print(dlg::kResult)
                                   .str());
  const size_t last = run.transcript.rfind("> button 1122");
  EXPECT_NE(run.transcript.find("message: 提示！: 请输入实配倾斜钢筋截面积Ad，再计算...！", last), std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("1025: Av不足;倾斜钢筋截面积至少为Admin=  75.0mm^2", last), std::string::npos)
      << run.transcript;
}

// ------------------------------------------------------------------ calculation branches

// ZOQBMHR called directly, with values that the dialog's checks do not let through.
class OpeningCalculation : public CalculationFixture {
 protected:
  void SetUp() override {
    CalculationFixture::SetUp();
    kit().add_dialog_resource(dialog127());
    WDialogLoad(127);
  }
  std::string field(int id) {
    std::string s;
    WDialogGetString(id, s);
    return std::string(rtrim(s));
  }
};

TEST_F(OpeningCalculation, TensionChordTooSmallStops) {
  // a = 210 mm leaves ht0 = 40 mm: Vt = 39000 N > 0.25 × 14.3 × 250 × 40 = 35750 N while
  // Vc = 117000 N passes 125125 N.
  ZOQBMHR(HrVars{250, 1000, 30, 400, 300, 210, 0, 50, 400, 400, 100, 150.0f, 0.0f, 0.0f, 100.0f, 130.0f});
  EXPECT_EQ(field(1025), "受拉弦杆尺寸不符合要求！");
  EXPECT_EQ(field(1026), "");
  const std::vector<std::string> r = report();
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r.back(), " 受拉弦杆尺寸不符合要求！");
  EXPECT_EQ(book().back(), "\\end{document}");
}

TEST_F(OpeningCalculation, LargeEccentricTensionShowsNoAreas) {
  // A shear against the usual sense makes the tension chord large eccentric; the
  // compression chord takes the least of a compression member, 0.275 % × 250 × 200.
  ZOQBMHR(HrVars{250, 600, 30, 400, 300, 40, 0, 0, 200, 400, 100, 60.0f, 0.0f, 0.0f, 100.0f, -20.0f});
  EXPECT_EQ(field(1026), "纵筋As1=As2=137.5;As3,As4:拉杆为大偏心受拉，软件还不能算！");
  const std::vector<std::string> r = report();
  ASSERT_GE(r.size(), 2u);
  EXPECT_EQ(r[r.size() - 2], " 拉杆为大偏心受拉，软件还不能算！");
  EXPECT_EQ(r.back(), " 纵筋As1=As2= 137.5; As3,As4:拉杆为大偏心受拉，软件还不能算！");
}

TEST_F(OpeningCalculation, SmallEccentricityWithoutSolutionStops) {
  // a = hc/2: hc0 - a = 0 in the denominators of the small eccentric compression.
  ZOQBMHR(HrVars{250, 600, 30, 400, 300, 100, 0, 0, 200, 400, 100, 150.0f, 0.0f, 0.0f, 100.0f, 80.0f});
  EXPECT_EQ(field(1025), "受压弦杆小偏心受压求解失败！");
  EXPECT_EQ(field(1026), "");
  for (const std::string& l : report()) {
    EXPECT_EQ(l.find("Infinity"), std::string::npos) << l;
    EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
  }
  const std::vector<std::string> b = book();
  EXPECT_EQ(b[b.size() - 2], " 受压弦杆小偏心受压求解失败！\\\\[9pt]");
}

TEST_F(OpeningCalculation, BothNotesLeaveTheStirrupsInTheField) {
  // V 1500 kN on 250 × 700 with a flange 600 × 100, Av = Ad = 1000 mm², both short, and
  // V > [V]. Worked by hand: hc0 = 250 − 40 = 210; Vc = 0.9 × 1.43 × (250 × 210 + 100 ×
  // 350) = 112612 N; Nc = 10^8 / (125 + 200 + 137.5) = 216216 N (below 0.3 fc b hc);
  // A^c_sv = 100 × (1200000 − 112612 − 0.7071 × 360 × 1000 − 0.07 × 216216) / (270 × 210)
  // = 1442.1 mm², 721.1 a leg: φ32 (804.2). The line, 85 bytes, ends with the diameter
  // (the section's note in full cut it off at 95).
  kit().add_dialog_resource(dialog137());
  WDialogLoad(137);
  HcPasses passes;
  passes.pass = 2;
  ZOQBMHC(passes, HrVars{250, 700, 30, 400, 300, 40, 600, 0, 200, 100, 100, 100.0f, 1000.0f, 1000.0f, 2.0f, 1500.0f});
  EXPECT_EQ(field(1025), "V>[V],截面不足;Av,Ad不足;孔侧垂直箍Av=1000.0;斜筋Ad=1000.0;AsvC=1442.1,可配二肢箍φ32");
}

TEST_F(OpeningCalculation, StirrupsTooLargeForAnyBar) {
  // A^c_sv = 600 × (480000 - 67568 - 0.7071 × 360 × 10 - 0.07 × 21622) / (270 × 210) = 4321
  // mm², 2160 mm² a leg: no bar up to 50 mm. V = 600 kN is also above [V] = 411125 N, and
  // Ad 10 is short of 2 × 270 × 10 / 360 = 15.0.
  kit().add_dialog_resource(dialog137());
  WDialogLoad(137);
  HcPasses passes;
  passes.pass = 2;
  HrVars in{250, 700, 30, 400, 300, 40, 0, 0, 200, 0, 600, 10.0f, 10.0f, 500.0f, 2.0f, 600.0f};
  ZOQBMHC(passes, in);
  EXPECT_EQ(field(1025), "V>[V],截面不足;Ad不足;算出的箍筋直径过大(>50mm),\\ 可能求解失败！");
  const std::vector<std::string> r = report();
  ASSERT_GE(r.size(), 2u);
  EXPECT_EQ(r.back(), " 算出的箍筋直径过大(>50mm),\\ 可能求解失败！");
  EXPECT_EQ(passes.pass, 2);
}

// ------------------------------------------------------------------ book picture

class OpeningBookPicture : public BookTest {};

// The faults of sketch_faults within the picture's box of 220 x 120, to the right within
// the text's width (483.7 pt: the picture stands alone on its line, and the depth's size
// of five digits at x = 198 stands on its empty rest, as the sketch property takes the
// picture's room), and a bar outside the section (its level edges right of x = 140).
std::vector<std::string> hole_picture_faults(const std::vector<std::string>& lines) {
  namespace bp = test::book_picture;
  std::vector<std::string> faults = bp::sketch_faults(joined(lines), {0, 0, 483.7, 120});
  const auto read = bp::pictures_of(joined(lines));
  if (read.size() != 1) return {"not one picture"};
  double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
  for (const bp::Line& l : read[0].lines) {
    if (!l.thick || l.y0 != l.y1 || l.x0 < 140) continue;
    left = std::min({left, l.x0, l.x1});
    right = std::max({right, l.x0, l.x1});
    bottom = std::min(bottom, l.y0);
    top = std::max(top, l.y0);
  }
  for (const bp::Dot& d : read[0].dots) {
    if (d.x - d.d / 2 < left || d.x + d.d / 2 > right || d.y - d.d / 2 < bottom || d.y + d.d / 2 > top) {
      faults.push_back("a bar outside the section at (" + std::to_string(d.x) + ", " + std::to_string(d.y) + ")");
    }
  }
  return faults;
}

// The depth of the elevation as drawn: between its two edges of 120 from x = 10.
int drawn_depth(const std::vector<std::string>& lines) {
  std::vector<int> edges;
  for (const std::string& l : lines) {
    int y = 0, n = 0;
    if (std::sscanf(l.c_str(), "\\put(  10,%d){\\line(1,0){120}}%n", &y, &n) == 1 && n > 0) edges.push_back(y);
  }
  return edges.size() < 2 ? 0 : *std::max_element(edges.begin(), edges.end()) - *std::min_element(edges.begin(), edges.end());
}

// Worked: a beam of 1250 x 3000 with an opening of 1000 x 2000 (chords of 1000) was drawn
// at 0.1 x 80/2400 x 350/1250 x 500/3000 = 0.00156 a unit a millimetre, 4 units deep:
// its three heights of 1000 a unit apart, its chords' stirrups lines of -1 to -5, its
// eight bars one lump. At the least of the factors, 50/3000 (the depth's), it is 50 deep
// (edges at y = 25 and 75), its opening 33 long, its section 13 wide (its width at most
// what leaves the four digits of its heights room beside it), the heights of 1000 each
// level with its part: the opening's at y = 47, the chords' at 64 and 30 (from 58 to 75
// and from 25 to 42), 17 apart. The spread: the beams flat and deep to 15, an opening
// as long as the dialog takes beyond L/h = 1.6, chords of 150 in a beam of 3000, an
// opening off the axis, a web of 50: every size apart and clear, every bar apart inside
// the section, no line of negative length, the depth 30 units at least.
TEST_F(OpeningBookPicture, DepthAndSizesStandApartAtAnySize) {
  const auto big = book([] { TEXFIGBHOLE(1250, 3000, 1000, 2000, 0); });
  EXPECT_EQ(drawn_depth(big), 50);
  EXPECT_TRUE(has_run(big, lines({"\\put(141, 47){\\shortstack{1000}}", "\\put(141, 64){\\shortstack{1000}}",
                                   "\\put(141, 30){\\shortstack{1000}}"})))
      << joined(big);
  struct Size {
    int b, h, hh, l, e;
  };
  const Size sizes[] = {{1250, 3000, 1000, 2000, 0}, {250, 600, 200, 400, 0},   {9000, 600, 200, 400, 0},
                        {250, 3750, 200, 400, 0},    {250, 600, 200, 99999, 0}, {1250, 3000, 2700, 2000, 0},
                        {250, 600, 200, 400, 30},    {1250, 3000, 1000, 2000, -150}, {50, 600, 200, 400, 0},
                        {99999, 99999, 1000, 99999, 0}};
  for (const Size& c : sizes) {
    const auto got = book([&] { TEXFIGBHOLE(c.b, c.h, c.hh, c.l, c.e); });
    const std::string at = std::to_string(c.b) + " x " + std::to_string(c.h) + ", opening " + std::to_string(c.hh) +
                           " x " + std::to_string(c.l) + " at " + std::to_string(c.e);
    EXPECT_GE(drawn_depth(got), 30) << at;
    const std::vector<std::string> faults = hole_picture_faults(got);
    EXPECT_TRUE(faults.empty()) << at << ":\n" << joined(faults) << joined(got);
  }
}

// ------------------------------------------------------------------ previews

class OpeningPreview : public PreviewTest {
 protected:
  std::vector<DrawOp> lines_of_colour(int colour) const {
    std::vector<DrawOp> out;
    for (const DrawOp& op : of_kind(DrawKind::Line)) {
      if (op.gs.colour == colour) out.push_back(op);
    }
    return out;
  }
};

TEST_F(OpeningPreview, ScaleOfTheRectangularOpening) {
  struct Scale {
    int b, h, l;
    double s;
  };
  for (const Scale& c : {Scale{200, 600, 300, 500.0 / 600.0}, Scale{200, 600, 600, 0.8 * 500.0 / 600.0},
                         Scale{400, 500, 300, 0.875}}) {
    SCOPED_TRACE(c.l);
    IGrSelect(3, 1003);
    FIGBHOLE(c.b, c.h, 200, c.l, 0);
    const std::vector<DrawOp> rects = of_kind(DrawKind::Rectangle);
    ASSERT_GE(rects.size(), 2u);
    expect_op(rects[0], DrawKind::Rectangle,
              {700 - c.l * c.s / 2, 500 - 100 * c.s, 700 + c.l * c.s / 2, 500 + 100 * c.s}, "opening");
    expect_op(rects[1], DrawKind::Rectangle,
              {1700 - c.b * c.s / 2, 500 - c.h * c.s / 2, 1700 + c.b * c.s / 2, 500 + c.h * c.s / 2}, "section");
  }
}

TEST_F(OpeningPreview, ShortOpeningHasOnlyTheSideStirrups) {
  // L + 40 = 140 mm: fewer than three 50 mm spans, no chord pieces.
  FIGBHOLE(200, 500, 200, 100, 0);
  int upright = 0;
  for (const DrawOp& op : lines_of_colour(32)) {
    if (std::fabs(op.v[0] - op.v[2]) < 1e-9) ++upright;
  }
  EXPECT_EQ(upright, 6);
  // With L 400 the chord pieces come in pairs: (440/50 = 8) - 2 = 6 pairs.
  IGrSelect(3, 1003);
  FIGBHOLE(200, 500, 200, 400, 0);
  upright = 0;
  for (const DrawOp& op : lines_of_colour(32)) {
    if (std::fabs(op.v[0] - op.v[2]) < 1e-9) ++upright;
  }
  EXPECT_EQ(upright, 6 + 12);
}

TEST_F(OpeningPreview, EccentricOpeningAndTheClosingState) {
  FIGBHOLE(250, 600, 200, 400, 30);
  const double s = 500.0 / 600.0;
  const double es = 30 * s;
  expect_op(of_kind(DrawKind::Rectangle)[0], DrawKind::Rectangle,
            {700 - 200 * s, 500 - 100 * s - es, 700 + 200 * s, 500 + 100 * s - es}, "opening");
  // The chord heights beside the section: hc = 230, ht = 170, upright texts.
  std::vector<std::string> texts;
  for (const DrawOp& op : of_kind(DrawKind::IntegerText)) {
    texts.push_back(op.text);
    if (op.text == "  230" || op.text == "  170") {
      EXPECT_EQ(op.gs.text_angle, 90.0);
    }
  }
  EXPECT_NE(std::find(texts.begin(), texts.end(), "  230"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "  170"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "   30"), texts.end());
  EXPECT_EQ(dots(9.0).size(), 8u);
  const GraphicsState gs = state_left();
  EXPECT_EQ(gs.fill_style, 0);
  EXPECT_EQ(gs.text_angle, 0.0);
  EXPECT_EQ(gs.colour, 48);
  EXPECT_EQ(gs.line_type, 0);
  EXPECT_EQ(gs.ux2, 2000.0);
  EXPECT_EQ(gs.uy2, 1000.0);
}

TEST_F(OpeningPreview, AbsurdLengthDrawsABoundedPicture) {
  EXPECT_FALSE(faults_in([] { FIGBHOLE(200, 600, 200, 2147483647, 0); }));
  EXPECT_LT(drawn().size(), 2200u);
  IGrSelect(3, 1003);
  EXPECT_FALSE(faults_in([] { FIGBHOLE(-999, -999, -999, -999, -999); }));
}

TEST_F(OpeningPreview, CircularOpeningWithAndWithoutFlange) {
  FIGBHOLC(250, 700, 200, 100, 600, 0);
  const double s = 500.0 / 700.0;
  const std::vector<DrawOp> circles = of_kind(DrawKind::Circle);
  ASSERT_FALSE(circles.empty());
  expect_op(circles[0], DrawKind::Circle, {550, 500, 100 * s}, "opening");
  EXPECT_EQ(of_kind(DrawKind::Polygon).size(), 1u);
  EXPECT_EQ(dots(9.0).size(), 12u);
  // The flange stirrup besides the two chords' and the flange bar of the elevation.
  EXPECT_EQ(of_kind(DrawKind::Rectangle).size(), 3u);
  const double c = 16.5 * s;
  const double y_flange_bar = 500 + 350 * s - 100 * s + c;
  bool flange_bar = false;
  for (const DrawOp& op : lines_of_colour(32)) {
    if (std::fabs(op.v[1] - y_flange_bar) < kTol && std::fabs(op.v[0] - 100) < kTol) flange_bar = true;
  }
  EXPECT_TRUE(flange_bar);
  bool bf_text = false;
  for (const DrawOp& op : of_kind(DrawKind::IntegerText)) bf_text = bf_text || op.text == "  600";
  EXPECT_TRUE(bf_text);

  // A flange 5 mm thick is not drawn, but its width is dimensioned (b < b'f).
  IGrSelect(3, 1003);
  FIGBHOLC(250, 700, 200, 5, 600, 0);
  EXPECT_EQ(of_kind(DrawKind::Polygon).size(), 0u);
  EXPECT_EQ(dots(9.0).size(), 8u);
  EXPECT_EQ(of_kind(DrawKind::Rectangle).size(), 4u);  // section, opening band, two chord stirrups
  bf_text = false;
  for (const DrawOp& op : of_kind(DrawKind::IntegerText)) bf_text = bf_text || op.text == "  600";
  EXPECT_TRUE(bf_text);
  EXPECT_EQ(state_left().colour, 223);
}

TEST_F(OpeningPreview, CircularOpeningEccentric) {
  FIGBHOLC(250, 700, 200, 0, 0, -50);
  const double s = 500.0 / 700.0;
  expect_op(of_kind(DrawKind::Circle)[0], DrawKind::Circle, {550, 500 + 50 * s, 100 * s}, "opening");
  // hc = 250 - 50 = 200 and ht = 300 beside the section; |e| = 50 upright.
  std::vector<std::string> texts;
  for (const DrawOp& op : of_kind(DrawKind::IntegerText)) texts.push_back(op.text);
  for (const char* t : {"  200", "  300", "   50", "  700", "  250"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
  }
}

}  // namespace
}  // namespace zoq::test::openings_test
