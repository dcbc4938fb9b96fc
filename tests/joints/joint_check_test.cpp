// Modules 302 and 303 from the menu item to their files, the circular core's rules, and
// the checks of their read-back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "joints/joint_dialog.h"
#include "kernel/calculation_fixture.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"

namespace zoq::test::joint_check_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

const ModuleFiles kFiles302{"抗震框架节点计算.OUT", "zoq0302.tex", "zoq-0302.TXT"};
const ModuleFiles kFiles303{"抗震框架节点复核.OUT", "zoq0303.tex", "zoq-0303.TXT"};

std::string lines_of(const std::filesystem::path& file) {
  std::string text;
  for (const std::string& l : read_lines(file)) text += l + "\n";
  return text;
}

// A joint of 302 or 303: C30 (position 3), ties of grade 300 (2) and 8 mm (3), ηj 1.00,
// a = a' = 40, e0 0, Bb 250, Hb 500; the rest as each case gives it.
struct Joint {
  int module = 303;
  int bc = 400, hc = 400, bb = 250, hb = 500, e0 = 0;
  int ap = 40;  // a' of the top beam bars
  int legs = 4;
  int spacing = 1;       // 303: position of 100
  int grade = 3;         // 302: position of the seismic grade
  bool nine = false;     // 303: intensity 9
  int tie_grade = 2;     // 300
  int tie_diameter = 3;  // 8 mm
  int eta = 1;           // position in the ηj list: 1.00, 1.25, 1.50
  const char* n = "1000";
  const char* vj = "500";
};

std::string script(const Joint& j, bool calculate = true) {
  using namespace dlg103;
  Script s;
  s.menu(j.module == 302 ? 40014 : 40251)
      .set(kBc, j.bc)
      .set(kHc, j.hc)
      .set(kBb, j.bb)
      .set(kHb, j.hb)
      .set(kE0, j.e0)
      .set(kA, 40)
      .set(kAp, j.ap)
      .pick(kConcrete, 3)
      .pick(kTieGrade, j.tie_grade)
      .pick(kTieDiameter, j.tie_diameter)
      .pick(kEta, j.eta)
      .set(kLegs, j.legs)
      .set(kForce1, j.n);
  if (j.module == 303) {
    s.pick(kSpacing, j.spacing).check(kIntensity9, j.nine);
  } else {
    s.pick(kGradeList, j.grade).set(kForce2, j.vj);
  }
  if (calculate) s.button(kCalculate).print(dlg::kResult).print(dlg::kResult2).print(kResult3).print(kReport);
  return s;
}

Joint joint(void (*change)(Joint&)) {
  Joint j;
  change(j);
  return j;
}

struct Case {
  const char* name;
  std::string script;
  std::vector<const char*> expect;
};

const Case kCases[] = {
    // bj 400; [Vj] = 0.3 × 14.3 × 400 × 400 / 0.85 = 807.53 kN; Asvj = 4 × 50.5 = 202;
    // Vr = (251680 + 50000 + 270 × 202 × 420 / 100) / 0.85 = 624.41 kN.
    {"303-worked", script(Joint{}),
     {"1025: [Vj]=0.3ηj×βc×Fc×bj×hj/0.85=807.53kN", "1028: Vj=min{[Vj],Vr}=624.41kN", R"($e=0,\ b_b\ge 0.5b_c)"}},
    // Worked by hand (GB 50010 11.6.3 takes the halves of the sizes as they are): bc 401,
    // Bb 200, e0 1: bj = min(401, 200 + 200, 200.5 + 100 + 100 - 1) = 399.5 (399.0 with the
    // halves cut to whole mm); [Vj] = 0.3 × 14.3 × 399.5 × 400 / 0.85 = 806.52 kN (805.51);
    // Asvj = 202 × 399.5 / 401 = 201.24; Vr = (1.1 × 1.43 × 399.5 × 400 + 0.05 × 1e6 ×
    // 399.5 / 401 + 270 × 201.24 × 420 / 100) / 0.85 = 622.81 kN (622.03).
    {"303-odd-column-width", script(joint([](Joint& j) {
       j.bc = 401;
       j.bb = 200;
       j.e0 = 1;
     })),
     {"1025: [Vj]=0.3ηj×βc×Fc×bj×hj/0.85=806.52kN", "1028: Vj=min{[Vj],Vr}=622.81kN", R"(\times 399.5\times)"}},
    // (0.9 × 1.43 × 160000 + 229068) / 0.85 = 511.75 kN.
    {"303-intensity-9", script(joint([](Joint& j) { j.nine = true; })), {"1028: Vj=min{[Vj],Vr}=511.75kN"}},
    // Worked by hand (GB 50010 11.4.16: the column above is a seismic frame column, whose
    // ratio after every note's increase is not above 1.05): 400 x 400, C30, N 3000: n =
    // 3000000 / (14.3 × 160000) = 1.311; the check goes on and says it is not met (before:
    // the capacity alone). N' = 0.5 × 14.3 × 160000 = 1144000; Vr = (251680 + 0.05 ×
    // 1144000 + 270 × 202 × 420 / 100) / 0.85 = 537948 / 0.85 = 632.88 kN.
    {"303-axial-ratio-above-1-05", script(joint([](Joint& j) { j.n = "3000"; })),
     {"1028: Vj=min{[Vj],Vr}=632.88kN;轴压比>1.05,不满足11.4.16条",
      " 轴压比n=1.311>1.05,大于规范11.4.16条调整后轴压比限值的上限,不满足要求!"}},
    // Worked by hand (GB 50010 11.6.8, 宜): 2φ6 at 200 on 400 x 400: ρv = 2 × 28.27 × (340 +
    // 340) / (340 × 340 × 200) = 0.166 % below 0.4 % (grade 3, the least of the grades the
    // check may be), λv = 0.00166 × 270 / 16.7 = 0.027 below 0.08: a reminder, and the
    // spacing beyond 150 mm; the result line says the core's ties fall short (before: not a
    // word of the ratio). Asvj = 2 × 57 / 2 = 57; Vr = (251680 + 50000 + 270 × 57 × 420 /
    // 200) / 0.85 = 392.94 kN.
    {"303-core-ratio-below-11-6-8", script(joint([](Joint& j) {
       j.legs = 2;
       j.tie_diameter = 1;
       j.spacing = 8;
     })),
     {" 核心区ρv=0.166%,λv=0.027,不满足11.6.8条三级抗震节点的要求(ρv≥0.4%,λv≥0.08),宜加密或加粗箍筋",
      "1028: Vj=min{[Vj],Vr}=392.94kN;核心区箍筋不满足11.6.8条"}},
    // Worked by hand: the joint of 303-axial-ratio-above-1-05 with hc 50, beams 250 × 750 at
    // a 39 (hb0 711), C20 (fc 9.6, ft 1.10), intensity 9, ηj 1.00: [Vj] = 0.3 × 9.6 × 400 ×
    // 50 / 0.85 = 67.76 kN, Vr = (0.9 × 1.10 × 400 × 50 + 270 × 202 × (711 − 40) / 100) / 0.85
    // = (19800 + 365963.4) / 0.85 = 453.84 kN, Vj = 67.76 kN; three rules not met: C20 below
    // the C30 of a grade-one joint (11.2.1), n = 3000000 / (9.6 × 400 × 50) = 15.625 above
    // 1.05 (11.4.16), φ8 ties where grade one at intensity 9 asks 10 mm (11.6.8). The whole
    // line, "Vj=min{[Vj],Vr}=67.76kN" and the three, is 104 bytes: the field kept 95 and
    // cut the last verdict to "核心区箍筋"; Vj is named alone and the three stay whole.
    {"303-three-rules-missed", script(joint([](Joint& j) {
                                 j.hc = 50;
                                 j.hb = 750;
                                 j.nine = true;
                                 j.n = "3000";
                               }),
                               false) +
                                   Script().pick(dlg103::kConcrete, 1).set(dlg103::kA, 39).button(dlg103::kCalculate)
                                       .print(dlg::kResult).print(dlg::kResult2).print(dlg103::kResult3)
                                       .print(dlg103::kReport).str(),
     {"1025: [Vj]=0.3ηj×βc×Fc×bj×hj/0.85=67.76kN", "1026: Vr=[Vc+Fyv×Asvj×(hb0-a\")/s]/0.85=453.84kN",
      "1028: Vj=67.76kN;混凝土C20<C30,不满足11.2.1条;轴压比>1.05,不满足11.4.16条;核心区箍筋不满足11.6.8条"}},
    // The same joint with hc 75: [Vj] = 0.3 × 9.6 × 400 × 75 / 0.85 = 101.65 kN, Vr = (0.9 ×
    // 1.10 × 400 × 75 + 365963.4) / 0.85 = 465.49 kN, n = 3000000 / (9.6 × 400 × 75) = 10.417;
    // the whole line, 105 bytes, was cut to "…;核心区箍筋" as well.
    {"303-three-rules-missed-at-hc-75", script(joint([](Joint& j) {
                                          j.hc = 75;
                                          j.hb = 750;
                                          j.nine = true;
                                          j.n = "3000";
                                        }),
                                        false) +
                                            Script().pick(dlg103::kConcrete, 1).set(dlg103::kA, 39)
                                                .button(dlg103::kCalculate).print(dlg::kResult).print(dlg::kResult2)
                                                .print(dlg103::kResult3).str(),
     {"1025: [Vj]=0.3ηj×βc×Fc×bj×hj/0.85=101.65kN", "1026: Vr=[Vc+Fyv×Asvj×(hb0-a\")/s]/0.85=465.49kN",
      "1028: Vj=101.65kN;混凝土C20<C30,不满足11.2.1条;轴压比>1.05,不满足11.4.16条;核心区箍筋不满足11.6.8条"}},
    // Worked by hand (GB 50010 11.4.16): the joint of 303-axial-ratio-above-1-05 designed
    // at grade 3 for Vj 500: n 1.311 above 1.05, no column of a seismic frame carries it:
    // the design stops (before: designed, the ratio shown as "zyb= 1.311").
    {"302-axial-ratio-above-1-05", script(joint([](Joint& j) {
       j.module = 302;
       j.n = "3000";
     })),
     {"1025: 轴压比n=1.311大于规范11.4.16条的上限1.05,不满足,不能设计！",
      " 轴压比n=1.311>1.05,大于规范11.4.16条调整后轴压比限值的上限,不满足,不能设计!"}},
    {"302-grade-3-concrete-sufficient", script(joint([](Joint& j) {
       j.module = 302;
       j.vj = "300";
     })),
     {"三级抗震等级，箍筋间距s=150mm。", "Asvj/s<0按构造取柱加密区箍距 3肢箍,三级抗震,s=150mm"}},
    {"302-grade-1-concrete-sufficient", script(joint([](Joint& j) {
       j.module = 302;
       j.grade = 1;
       j.vj = "300";
     })),
     {"二级抗震等级，箍筋间距s=100mm。"}},
    {"302-ties-needed", script(joint([](Joint& j) {
       j.module = 302;
       j.grade = 2;
       j.vj = "700";
     })),
     {"1026: 计算需配Asvj/s="}},
    {"302-circular", script(joint([](Joint& j) {
       j.module = 302;
       j.bc = 0;
       j.hc = 500;
       j.legs = 3;
       j.vj = "900";
     })),
     {"圆柱箍筋肢数= 3", "$b_b\\geq0.5D,\\ A_j=0.8D^2=     200000.mm^2$"}},
    {"302-circular-one-leg", script(joint([](Joint& j) {
       j.module = 302;
       j.bc = 0;
       j.hc = 500;
       j.legs = 1;
     })),
     {"1025: 箍筋肢数不得小于2 !"}},
    {"302-circular-limit", script(joint([](Joint& j) {
       j.module = 302;
       j.bc = 0;
       j.hc = 500;
       j.legs = 3;
       j.vj = "1200";
     })),
     {"1025: 不满足尺寸要求, 0.3ηj×Fc×Aj/0.85="}},
    {"302-circular-detailing", script(joint([](Joint& j) {
       j.module = 302;
       j.bc = 0;
       j.hc = 500;
       j.legs = 3;
       j.grade = 1;
       j.vj = "300";
     })),
     {"1026: 混凝土的抗力＞作用剪力,按构造要求配箍筋", " 箍筋直径=10"}},
    {"302-circular-designed-raised", script(joint([](Joint& j) {
       j.module = 302;
       j.bc = 0;
       j.hc = 600;
       j.legs = 3;
       j.grade = 1;
       j.tie_diameter = 1;
       j.vj = "750";
     })),
     // The 6 mm of the list raised to the 10 mm of grade 1 (GB 50010 11.6.8 with Table
     // 11.4.12-2), which hold the core's least ratios at 100 mm.
     {"按规范11.6.8条及表11.4.12-2,节点核心区箍筋直径不宜小于10mm, 取d=10mm"}},
    // Worked by hand (GB 50010 11.6.8): the joint of 302-circular-designed-raised at grade 3
    // with 8 mm ties: the shear's spacing above 150 takes 150; ρv = 3348 × 50.3 / (229023 ×
    // 150) = 0.49 % holds 0.4 %, λv = 0.0049 × 270 / 16.7 = 0.079 is below 0.08: the spacing
    // tightened to 150 × 0.079 / 0.08 = 148.6, 148 mm (cut down), ρv 0.50 %.
    {"302-circular-designed-raised-grade-3", script(joint([](Joint& j) {
       j.module = 302;
       j.bc = 0;
       j.hc = 600;
       j.legs = 3;
       j.vj = "750";
     })),
     {"不满足混凝土规范表11.6.8配箍特征值要求"}},
    // Worked by hand (GB 50010 11.6.4-2): the column above in tension, N = -1000 kN,
    // counts as 0, and the ties' lever is hb0 - a's = 460 - 60 = 400 mm with the a's
    // given. Aj = 0.8 × 500² = 200000; RVjc = 1.5 × 1.43 × 200000 = 429000 N (469000 with
    // |N|); Asvj = 50.3 × (1.57 + 4 - 2) = 179.571; s = 270 × 179.571 × 400 / (0.85 ×
    // 900000 - 429000) = 57.7 → 58 mm, Asvj/s = 3.111 (69.6 mm and 2.580 with |N| and
    // 35 mm); ρv = 50.27 × 2734 / (152053 × 58) = 1.558 %.
    {"302-circular-column-in-tension", script(joint([](Joint& j) {
       j.module = 302;
       j.bc = 0;
       j.hc = 500;
       j.legs = 3;
       j.ap = 60;
       j.n = "-1000";
       j.vj = "900";
     })),
     {"1026: 计算需配Asvj/s=3.111mm", "$0.05\\eta_jNA_j/D^2=0.05\\times 1.0\\times        0.00\\times",
      "\\times( 460.-60)\\times(1.57+ 2)"}},
    // Worked by hand, the rectangle of 302-ties-needed with N = -1000 kN: VN = 0, RVjc =
    // 1.1 × 1.43 × 400 × 400 = 251680 N; Asvj/s = (0.85 × 700000 - 251680) / (270 × (460 -
    // 40)) = 3.028 (2.587 with |N|).
    {"302-rectangle-column-in-tension", script(joint([](Joint& j) {
       j.module = 302;
       j.grade = 2;
       j.n = "-1000";
       j.vj = "700";
     })),
     {"1026: 计算需配Asvj/s=3.028mm", "; 0.05×ηj×N×Bj/BC=         0.0"}},
    {"302-narrow-column", script(joint([](Joint& j) {
       j.module = 302;
       j.bc = 250;
       j.bb = 200;
     })),
     {"1025: 柱宽小于255mm且柱高大于370mm, 本软件不能设计此节点核心区箍筋"}},
    // Worked by hand (GB 50010 11.6.3: bj = min(bc, bb + hc/2, bc/2 + bb/2 + hc/4 - e0) is
    // given for e0 up to bc/4; 11.6.4: Asvj of the legs within bj): Bb 150, e0 110 > 100:
    // bj = min(400, 350, 375 - 110) = 265 (275 with e0 taken as bc/4), Asvj = 202.0 × 265
    // / 400 = 133.825 (all 202.0 before); [Vj] = 0.3 × 14.3 × 265 × 400 / 0.85 = 534.99 kN;
    // Vr = (166738 + 33125 + 270 × 133.825 × 420 / 100) / 0.85 = 413.67 kN (513.49 before).
    {"303-eccentricity-beyond-a-quarter", script(joint([](Joint& j) {
       j.bb = 150;
       j.e0 = 110;
     })),
     {"1025: [Vj]=0.3ηj×βc×Fc×bj×hj/0.85=534.99kN", "1028: Vj=min{[Vj],Vr}=413.67kN",
      " 节点梁柱中心线偏心距   110. mm,大于1/4柱宽，应加水平腋"}},
    // Worked by hand (GB 50010 11.6.4: Asvj of the legs within the effective width): bc
    // 600, hc 400, Bb 250 < 297: bj = min(600, 250 + 200) = 450; 4 legs, Asv = 202.0, Asvj
    // = 202.0 × 450 / 600 = 151.5. RVJc = 1.1 × 1.43 × 450 × 400 + 0.05 × 1e6 × 450 / 600
    // = 320640 N; s = 151.5 × 270 × 420 / (595000 - 320640) = 62.6 → 62 mm (83 mm with
    // every leg counted).
    {"302-ties-within-the-effective-width", script(joint([](Joint& j) {
       j.module = 302;
       j.bc = 600;
       j.grade = 2;
       j.vj = "700";
     })),
     {" 核心区有效验算宽度内的箍筋Asvj=Asv×bj/bc=  202.0× 450.0/ 600.0=  151.5mm^2", "箍筋间距s=  62mm"}},
    // Worked by hand (GB 50010 11.6.3: bj = bc where bb is not below bc/2): bc 600, hc 400,
    // Bb 298 < 300: bj = min(600, 298 + 200) = 498 (600 from 0.495 bc = 297 before); the
    // section limit 0.3 × 14.3 × 498 × 400 / 0.85 = 1005.35 kN (1211.29 before).
    {"302-beam-just-below-half-the-column", script(joint([](Joint& j) {
       j.module = 302;
       j.bc = 600;
       j.bb = 298;
       j.grade = 2;
       j.vj = "800";
     })),
     {R"($b_b<b_c/2,\ b_j=b_b+h_c/2= 498.0mm$)", "1025: 满足尺寸要求, 0.3ηj×Fc×Bj×Hj/γRE=1005.kN"}},
    // GB 50010 11.6.5 gives the core of a circular joint for a beam of 0.4D and wider:
    // Bb 230 < 0.4 × 600 = 240 stops (Aj = 0.8 × 600 × 530 = 254400 mm² was taken).
    {"302-circular-narrow-beam", script(joint([](Joint& j) {
       j.module = 302;
       j.bc = 0;
       j.hc = 600;
       j.bb = 230;
       j.legs = 3;
       j.vj = "500";
     })),
     {"1025: Bb=230.mm<0.4D=240.0mm,超出混凝土规范11.6.5条的适用范围，不能计算！"}},
    // Worked by hand (GB 50010 11.6.3: ηj 1.50 only where every beam is at least half the
    // column's width, else 1.00): 600 × 600, Bb 250 < 300, C30, grade 2, ties of grade 400
    // (fyv 360) and 10 mm, N 1500 kN, Vj 1000 kN, ηj 1.50 in the list. bj = min(600, 250 +
    // 300) = 550; [Vj] = 0.3 × 1.0 × 14.3 × 550 × 600 / 0.85 = 1665.5 kN (2498.3 with 1.50);
    // RVJc = 1.1 × 1.43 × 550 × 600 + 0.05 × 1.5e6 × 550 / 600 = 519090 + 68750 = 587840 N;
    // Asvj/s = (850000 - 587840) / (360 × 420) = 1.734 (-0.210 with 1.50, no ties by
    // calculation); s = 287.8 × 360 × 420 / 262160 = 166 → 100 mm of grade 2.
    {"302-eta-of-a-narrow-beam", script(joint([](Joint& j) {
       j.module = 302;
       j.bc = j.hc = 600;
       j.grade = 2;
       j.tie_grade = 4;
       j.tie_diameter = 4;
       j.eta = 3;
       j.n = "1500";
       j.vj = "1000";
     })),
     {"1025: 满足尺寸要求, 0.3ηj×Fc×Bj×Hj/γRE=1666.kN, ηj应取1.00", "1026: 计算需配Asvj/s=1.734mm",
      " 梁宽bb= 250mm<bc/2= 300.0mm，约束影响系数ηj应取1.00"}},
    // Worked by hand (GB 50010 11.6.3: ηj 1.50 only where the beam and column axes
    // coincide): 600 × 600, Bb 300, e0 50, C30, 4 legs of 10 mm (grade 400) at 100, N 1500
    // kN, ηj 1.50 in the list. bj = min(600, 300 + 300, 300 + 150 + 150 - 50) = 550; Asvj =
    // 314 × 550 / 600 = 287.83; Vr = (519090 + 68750 + 360 × 287.83 × 420 / 100) / 0.85 =
    // 1203.6 kN (1549.4 with 1.50, +28.7 %); [Vj] = 1665.5 kN (2498.3).
    {"303-eta-of-an-eccentric-beam", script(joint([](Joint& j) {
       j.bc = j.hc = 600;
       j.bb = 300;
       j.e0 = 50;
       j.tie_grade = 4;
       j.tie_diameter = 4;
       j.eta = 3;
       j.n = "1500";
     })),
     {"1025: [Vj]=0.3ηj×βc×Fc×bj×hj/0.85=1665.53kN, ηj应取1.00", "1028: Vj=min{[Vj],Vr}=1203.58kN",
      "梁柱中心线不重合($e_0=  50mm$)，按混凝土规范11.6.3条约束影响系数应取$\\eta_j=1.00$"}},
    // Worked by hand (GB 50010 11.6.3: "对9度设防烈度宜取1.25" where 1.50 would apply):
    // 600 × 600, Bb 300 (bj = bc = 600), C30, 4 legs of 10 mm (grade 300) at 100, ηj 1.50
    // in the list, intensity 9: [Vj] = 0.3 × 1.25 × 14.3 × 600 × 600 / 0.85 = 2271.18 kN
    // (2725.41 with 1.50); Vr = (0.9 × 1.25 × 1.43 × 360000 + 270 × 314 × 420 / 100) / 0.85 =
    // (579150 + 356076) / 0.85 = 1100.27 kN (1236.54 with 1.50, +12.4 %).
    {"303-eta-at-intensity-9", script(joint([](Joint& j) {
       j.bc = j.hc = 600;
       j.bb = 300;
       j.tie_diameter = 4;
       j.eta = 3;
       j.nine = true;
     })),
     {"1025: [Vj]=0.3ηj×βc×Fc×bj×hj/0.85=2271.18kN, 9度ηj宜取1.25", "1028: Vj=min{[Vj],Vr}=1100.27kN",
      "按混凝土规范11.6.3条，9度设防烈度宜取$\\eta_j=1.25$", " 9度设防烈度，约束影响系数ηj宜取1.25"}},
    // GB 50010 11.6.5 and 11.6.6 give the core of a circular joint where the beam and column
    // axes coincide only: D 600, beam 300 × 600 at e0 100, C30, 4 legs of 10 mm, grade 2,
    // ηj 1.50, N 1000 kN, Vj 1600 kN is refused (it was calculated with e0 = 0 and ηj 1.50
    // after the box: "满足尺寸要求, 0.3ηj×Fc×Aj/0.85=2180.kN"; with ηj 1.00 and the
    // concentric core the section would give 0.3 × 14.3 × 0.8 × 600² / 0.85 = 1453.6 kN <
    // 1600, and no clause gives the core of the eccentric beam).
    {"302-circular-eccentric-refused", script(joint([](Joint& j) {
       j.module = 302;
       j.bc = 0;
       j.hc = 600;
       j.bb = 300;
       j.hb = 600;
       j.e0 = 100;
       j.grade = 2;
       j.tie_diameter = 4;
       j.eta = 3;
       j.vj = "1600";
     })),
     {"message: 错误！: 暂不能计算圆截面柱与梁偏心的节点！", "1025: 输入数据有误，或超出软件能力！"}},
};

class JointCheckTest : public testing::TestWithParam<Case> {};

TEST_P(JointCheckTest, FromTheMenuToTheFiles) {
  const Case& c = GetParam();
  ProgramRun run = run_program(c.script);
  ASSERT_EQ(run.status, 0) << run.transcript;
  const ModuleFiles& files = has(c.name, "302") ? kFiles302 : kFiles303;
  expect_shows(run.transcript + lines_of(run.file(files.book)), c.expect);
  expect_golden_files(run, golden_folder("joints", c.name), files);
}

ZOQ_BOOK_CASES(JointCheck, "joints", kCases);

INSTANTIATE_TEST_SUITE_P(Joints, JointCheckTest, testing::ValuesIn(kCases), CaseName());

// ------------------------------------------------------------------ edges of 303

struct Edge {
  const char* name;
  std::string script;
  std::vector<const char*> shows;
};

const Edge kEdges[] = {
    // Bb 199 < 200: bj = min(400, 199 + 200) = 399 (no line).
    {"Bb of 199", script(joint([](Joint& j) { j.bb = 199; })), {"× 399.0×   400.0/0.85"}},
    // Bb 150, e0 100 (4e = bc): min(400, 350, 200 + 75 + 100 - 100) = 275.
    {"e0 of 100", script(joint([](Joint& j) {
       j.bb = 150;
       j.e0 = 100;
     })),
     {R"($e\leq b_c/4$\\[9pt])", "× 275.0×   400.0/0.85"}},
    // Mended (GB 50010 11.6.3): beyond bc/4 the formula keeps e0 (275 with e0 = bc/4).
    {"e0 of 101", script(joint([](Joint& j) {
       j.bb = 150;
       j.e0 = 101;
     })),
     {R"($e\ge b_c/4$\\[9pt])", "× 274.0×   400.0/0.85"}},
    {"e0 of -60", script(joint([](Joint& j) {
       j.bb = 150;
       j.e0 = -60;
     })),
     {"× 315.0×   400.0/0.85"}},
    // Tension counts as no axial force; the ratio shown is negative.
    {"tension", script(joint([](Joint& j) { j.n = "-50"; })), {"FN=           0.00N", "=    -0.02$"}},
    // GB 50010 11.6.3 at intensity 9: 600 × 600, Bb 300, 4 legs of 8 mm at 100, ηj 1.50 in
    // the list: Vr = (0.9 × 1.25 × 1.43 × 360000 + 270 × 202 × 420 / 100) / 0.85 = 950.84 kN
    // (1087.12 with 1.50).
    {"ηj 1.50 at intensity 9 with ties of 8 mm", script(joint([](Joint& j) {
       j.bc = j.hc = 600;
       j.bb = 300;
       j.eta = 3;
       j.nine = true;
     })),
     {"1025: [Vj]=0.3ηj×βc×Fc×bj×hj/0.85=2271.18kN, 9度ηj宜取1.25", "})= 950.84kN$"}},
};

void check_edge(const Edge& e) {
  ProgramRun run = run_program(e.script);
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript + lines_of(run.file(kFiles303.book)), e.shows);
}
ZOQ_CASE_TESTS(JointCheckEdges, EachShowsItsLines, kEdges, check_edge);

// ------------------------------------------------------------------ against the clauses

// A rectangular joint of 303 (C30: fc 14.3, ft 1.43; ties of grade 300, fyv 270; 4 legs
// of 8 mm, 101 mm² a pair, at 100 mm; N 1000 kN; hb0 - a' = 420 mm; bc = hc = 400).
struct WidthCase {
  const char* name;
  int bb, e0;
  int bc = 400;
};

// The capacity by GB 50010, worked here from the clauses: bj of 11.6.3 (bc where bb ≥
// bc/2, else the smaller of bc and bb + hc/2, and bc/2 + bb/2 + hc/4 - e0 where the beam
// is off the axis, e0 itself beyond bc/4 as well; the halves as they are, an odd width
// keeping its half millimetre); [Vj] = 0.3 fc bj hj / 0.85; Vr of 11.6.4-2 with the legs
// within bj, Asvj = 202 bj / bc; the smaller, in kN. ηj scales the limit, the concrete's
// and the axial force's shares.
double capacity_by_the_clauses(const WidthCase& c, double eta = 1.0) {
  const double bc = c.bc, hc = 400, bb = c.bb;
  double bj = bc;
  if (c.e0 == 0) {
    if (2 * bb < bc) bj = std::min(bc, bb + hc / 2);
  } else {
    bj = std::min({bc, bb + hc / 2, bc / 2 + bb / 2 + hc / 4 - std::abs(c.e0)});
  }
  const double limit = 0.3 * eta * 14.3 * bj * hc / 0.85;
  const double n = std::min(1.0e6, 0.5 * 14.3 * bc * hc);
  const double asvj = 202.0 * bj / bc;
  const double vr = (eta * (1.1 * 1.43 * bj * hc + 0.05 * n * bj / bc) + 270.0 * asvj * 420.0 / 100.0) / 0.85;
  return std::min(limit, vr) / 1000.0;
}

// On the axis with a wide and a narrow beam, off the axis within bc/4 and at it, beyond
// it to the largest e0 that the dialog takes, on the other side.
const WidthCase kWidthCases[] = {
    {"a wide beam on the axis", 250, 0},   {"a narrow beam on the axis", 150, 0}, {"e0 of 60", 150, 60},
    {"e0 of 100, a quarter of bc", 150, 100}, {"e0 of 101", 150, 101},         {"e0 of 125", 150, 125},
    {"e0 of -110", 150, -110},
    // Odd widths keep their half millimetre: 200.5 + 100 + 100 - 1 = 399.5 (399 cut), and
    // 200 + 99.5 + 100 - 50 = 349.5 (349 cut).
    {"an odd column with e0 of 1", 200, 1, 401}, {"an odd beam with e0 of 50", 199, 50},
    {"an odd column on the axis", 200, 0, 401},
};

void check_width(const WidthCase& c) {
  Joint j;
  j.bc = c.bc;
  j.bb = c.bb;
  j.e0 = c.e0;
  const ProgramRun run = run_in_process(script(j));
  const std::string line = "1028: Vj=min{[Vj],Vr}=";
  const size_t at = run.transcript.find(line);
  ASSERT_NE(at, std::string::npos) << run.transcript;
  EXPECT_NEAR(std::strtod(run.transcript.c_str() + at + line.size(), nullptr), capacity_by_the_clauses(c), 0.011)
      << run.transcript;
}
ZOQ_CASE_TESTS(JointCheckClauses, CapacityAsTheClausesAsk, kWidthCases, check_width);

// GB 50010 11.6.8 takes the spacing and the diameter of the core's ties from Table
// 11.4.12-2 (宜), worked here from the clause: at intensity 9 (grade 1) 10 mm at 100 mm at
// most; otherwise the least that a checked grade asks, grade 3's, 8 mm (6 mm where neither
// side of the column exceeds 400 mm) at 150 mm at most. A reminder where the ties fall
// short; the capacity is checked as before. Spacing positions: 100 1, 110 2, 150 6, 180 7;
// diameters: 6 1, 8 3, 10 4.
struct CoreTieCase {
  const char* name;
  bool nine;
  int hc, diameter, spacing;
};

const CoreTieCase kCoreTieCases[] = {
    {"intensity 9, 10 mm at 100", true, 400, 4, 1}, {"intensity 9, 8 mm at 100", true, 400, 3, 1},
    {"intensity 9, 10 mm at 110", true, 400, 4, 2}, {"8 mm at 150", false, 600, 3, 6},
    {"8 mm at 180", false, 600, 3, 7},            {"6 mm at 150, 400 x 400", false, 400, 1, 6},
    {"6 mm at 150, 400 x 600", false, 600, 1, 6},
};

void check_core_ties(const CoreTieCase& c) {
  Joint j;
  j.nine = c.nine;
  j.hc = c.hc;
  j.tie_diameter = c.diameter;
  j.spacing = c.spacing;
  const ProgramRun run = run_in_process(script(j));
  const double d = c.diameter == 1 ? 6.0 : c.diameter == 3 ? 8.0 : 10.0;
  const int s = c.spacing == 1 ? 100 : c.spacing == 2 ? 110 : c.spacing == 6 ? 150 : 180;
  const double d_least = c.nine ? 10.0 : (c.hc <= 400 ? 6.0 : 8.0);
  const int s_most = c.nine ? 100 : 150;
  EXPECT_EQ(has(lines_of(run.file(kFiles303.book)), "核心区箍筋直径"), d < d_least || s > s_most) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "1028: Vj=min{[Vj],Vr}=")) << run.transcript;
}
ZOQ_CASE_TESTS(JointCheckCoreTies, TheGivenTiesAgainstTable11_4_12_2, kCoreTieCases, check_core_ties);

// The column above the joint by GB 50010 11.4.16, worked here from the clause: n = N / (fc
// A) of the 400 x 400 column of C30 (14.3 × 160000 N for n = 1), as the lines print it,
// against the limit of Table 11.4.16 for a frame structure by the grade (302: grades 1 to
// 3, 0.65, 0.75 and 0.85; 303: 0.65 of grade 1 at intensity 9, no grade otherwise; a
// reminder, 不宜) and against the ceiling that every note's increase stays under, 1.05 at
// every grade (不应: 302's design stops, 303 says in its result line that it is not met).
struct ColumnRatioRow {
  std::string name;
  int module;
  int grade;  // 302: 1-3; 303: 1 at intensity 9, 0 otherwise
  double n;
};

std::vector<ColumnRatioRow> column_ratio_rows() {
  std::vector<ColumnRatioRow> r;
  const double limits[] = {0.65, 0.75, 0.85};
  for (int module : {302, 303}) {
    for (int grade = module == 302 ? 1 : 0; grade <= (module == 302 ? 3 : 1); ++grade) {
      const std::string g = std::to_string(module) + (grade == 0 ? ", no grade" : ", grade " + std::to_string(grade));
      if (grade > 0) {
        r.push_back({g + ", n a step below the limit", module, grade, limits[grade - 1] - 0.001});
        r.push_back({g + ", n at the limit", module, grade, limits[grade - 1]});
        r.push_back({g + ", n a step above the limit", module, grade, limits[grade - 1] + 0.001});
      }
      r.push_back({g + ", n 1.049", module, grade, 1.049});
      r.push_back({g + ", n 1.05", module, grade, 1.05});
      r.push_back({g + ", n 1.051", module, grade, 1.051});
    }
  }
  return r;
}

const std::vector<ColumnRatioRow> kColumnRatioRows = column_ratio_rows();

void check_column_ratio(const ColumnRatioRow& r) {
  char force[32];
  std::snprintf(force, sizeof force, "%.2f", r.n * 14.3 * 160000.0 / 1000.0);
  Joint j;
  j.module = r.module;
  j.n = force;
  if (r.module == 302) j.grade = r.grade;
  j.nine = r.module == 303 && r.grade == 1;
  const ProgramRun run = run_in_process(script(j));
  const std::string& t = run.transcript;
  const long shown = std::lround(std::atof(force) * 1000.0 / (14.3 * 160000.0) * 1000.0);
  const double limits[] = {0.65, 0.75, 0.85};
  const bool above_ceiling = shown > 1050;
  const bool above_limit = r.grade > 0 && shown > std::lround(limits[r.grade - 1] * 1000.0);
  EXPECT_EQ(has(t, ">1.05,大于规范11.4.16条"), above_ceiling) << t;
  EXPECT_EQ(has(t, ">表11.4.16中"), above_limit && !above_ceiling) << t;
  if (r.module == 302) {
    EXPECT_EQ(has(t, "1025: 轴压比n="), above_ceiling) << t;
    EXPECT_EQ(has(t, "1026: 计算需配Asvj/s="), !above_ceiling) << t;
  } else {
    EXPECT_TRUE(has(t, "1028: Vj=min{[Vj],Vr}=")) << t;
    EXPECT_EQ(has(t, ";轴压比>1.05,不满足11.4.16条"), above_ceiling) << t;
  }
}
ZOQ_CASE_TESTS(JointColumnRatio, TheColumnAboveAgainst11_4_16, kColumnRatioRows, check_column_ratio);

// GB 50010 11.6.3: the ηj of 1.50 chosen in the list holds only where the beam and column
// axes coincide and the beam is at least half the column's width (不小于: bb = bc/2 keeps
// it); otherwise "应取1.00". Beams on both sides of the joint of check_width, bc = 400.
double eta_by_the_clause(const WidthCase& c) { return c.e0 == 0 && 2 * c.bb >= 400 ? 1.5 : 1.0; }

const WidthCase kRestraintCases[] = {
    {"Bb 199 on the axis", 199, 0},  {"Bb 200, half the column", 200, 0}, {"Bb 201 on the axis", 201, 0},
    {"Bb 250 with e0 1", 250, 1},    {"Bb 250 with e0 of minus 1", 250, -1},      {"Bb 199 with e0 50", 199, 50},
};

void check_restraint(const WidthCase& c) {
  Joint j;
  j.bb = c.bb;
  j.e0 = c.e0;
  j.eta = 3;
  const ProgramRun run = run_in_process(script(j));
  const std::string line = "1028: Vj=min{[Vj],Vr}=";
  const size_t at = run.transcript.find(line);
  ASSERT_NE(at, std::string::npos) << run.transcript;
  const double eta = eta_by_the_clause(c);
  EXPECT_NEAR(std::strtod(run.transcript.c_str() + at + line.size(), nullptr), capacity_by_the_clauses(c, eta), 0.011)
      << run.transcript;
  EXPECT_EQ(has(run.transcript, "1025: [Vj]=0.3ηj×βc×Fc×bj×hj/0.85="), true) << run.transcript;
  EXPECT_EQ(has(run.transcript, ", ηj应取1.00"), eta == 1.0) << run.transcript;
  EXPECT_EQ(has(lines_of(run.file(kFiles303.book)), R"($\eta_j=1.50$的条件：楼板现浇)"), eta == 1.5) << run.transcript;
}
ZOQ_CASE_TESTS(JointCheckRestraint, EtaAsTheClauseAsks, kRestraintCases, check_restraint);

// A joint of 302 at grade 2 (smax 100): its designed spacing, before the cap and the
// least ratios, by GB 50010 11.6.4-2 with the legs within bj: s = Asvj fyv (hb0 - a') /
// (0.85 Vj - RVJc), Asvj = n Asv1 bj / bc, whole mm; 4 legs up to bc 610 (a diamond, 3.414
// legs, to 410), 5 to 810; bj of 11.6.3, bc where bb ≥ bc/2, else min(bc, bb + hc/2).
struct DesignCase {
  const char* name;
  int bc, hc, bb;
  const char* vj;
};

int spacing_by_the_clauses(const DesignCase& c) {
  const double bc = c.bc, hc = c.hc, bb = c.bb;
  const double bj = 2.0 * bb >= bc ? bc : std::min(bc, bb + 0.5 * hc);
  const double legs = bc <= 410 ? 3.414 : bc <= 610 ? 4.0 : 5.0;
  const double asvj = legs * 50.5 * bj / bc;
  const double n = std::min(1.0e6, 0.5 * 14.3 * bc * hc);
  const double rvjc = 1.1 * 1.43 * bj * hc + 0.05 * n * bj / bc;
  return static_cast<int>(asvj * 270.0 * 420.0 / (0.85 * std::atof(c.vj) * 1000.0 - rvjc));
}

const DesignCase kDesignCases[] = {
    {"bj of bc", 400, 400, 250, "700"},
    {"bj of bb + hc/2 below bc", 600, 400, 250, "700"},
    {"bj of bb + hc/2 below a wider bc", 800, 400, 300, "900"},
    {"bb of half bc", 600, 400, 300, "800"},
    {"bb just below half bc", 600, 400, 299, "800"},
    {"bb of 0.495 bc", 600, 400, 297, "800"},
};

void check_spacing(const DesignCase& c) {
  Joint j;
  j.module = 302;
  j.grade = 2;
  j.bc = c.bc;
  j.hc = c.hc;
  j.bb = c.bb;
  j.vj = c.vj;
  const ProgramRun run = run_in_process(script(j));
  const std::string report = lines_of(run.file(kFiles302.report));
  const std::string line = "mm; 箍筋间距s=";
  const size_t at = report.find(line);
  ASSERT_NE(at, std::string::npos) << report;
  EXPECT_EQ(std::atoi(report.c_str() + at + line.size()), spacing_by_the_clauses(c)) << report;
}
ZOQ_CASE_TESTS(JointDesignClauses, SpacingAsTheClausesAsk, kDesignCases, check_spacing);

// The same rule in the design of 302 (the core that 301 shares): the Asvj/s that a joint
// of 600 × 400 at grade 2 asks for, with ηj 1.50 chosen, by GB 50010 11.6.4-2 with ηj of
// 11.6.3 and bj of 11.6.3 (for e0 ≠ 0 the smallest of bc, bb + hc/2 and 0.5(bb + bc) +
// 0.25 hc - e0).
struct RestraintDesignCase {
  const char* name;
  int bb, e0;
};

double required_by_the_clauses(const RestraintDesignCase& c) {
  const double bc = 600, hc = 400, bb = c.bb, e = std::abs(c.e0);
  const double eta = c.e0 == 0 && 2 * c.bb >= 600 ? 1.5 : 1.0;
  double bj = c.e0 == 0 ? (2.0 * bb >= bc ? bc : std::min(bc, bb + 0.5 * hc))
                        : std::min({bc, bb + 0.5 * hc, 0.5 * (bb + bc) + 0.25 * hc - e});
  const double rvjc = eta * (1.1 * 1.43 * bj * hc + 0.05 * 1.0e6 * bj / bc);
  return (0.85 * 0.9e6 - rvjc) / (270.0 * 420.0);
}

const RestraintDesignCase kRestraintDesignCases[] = {
    {"Bb 300, half the column", 300, 0}, {"Bb 299", 299, 0}, {"Bb 300 with e0 5", 300, 5}, {"Bb 300 with e0 of minus 5", 300, -5},
};

void check_restraint_design(const RestraintDesignCase& c) {
  Joint j;
  j.module = 302;
  j.grade = 2;
  j.bc = 600;
  j.bb = c.bb;
  j.e0 = c.e0;
  j.eta = 3;
  j.vj = "900";
  const ProgramRun run = run_in_process(script(j));
  const std::string line = "1026: 计算需配Asvj/s=";
  const size_t at = run.transcript.find(line);
  ASSERT_NE(at, std::string::npos) << run.transcript;
  EXPECT_NEAR(std::strtod(run.transcript.c_str() + at + line.size(), nullptr), required_by_the_clauses(c), 0.0006)
      << run.transcript;
}
ZOQ_CASE_TESTS(JointDesignRestraint, EtaAsTheClauseAsks, kRestraintDesignCases, check_restraint_design);

// GB 50010 11.6.5: the core of a circular joint for a beam of 0.4D and wider only.
struct CircleCase {
  const char* name;
  int d, bb;
};

const CircleCase kCircleCases[] = {
    {"D 600 with Bb 239", 600, 239}, {"D 600 with Bb 240", 600, 240},
    {"D 500 with Bb 199", 500, 199}, {"D 500 with Bb 200", 500, 200},
};

void check_circle(const CircleCase& c) {
  Joint j;
  j.module = 302;
  j.bc = 0;
  j.hc = c.d;
  j.bb = c.bb;
  j.legs = 3;
  j.vj = "500";
  const ProgramRun run = run_in_process(script(j));
  const bool within = c.bb >= 0.4 * c.d;
  EXPECT_EQ(has(run.transcript, "超出混凝土规范11.6.5条的适用范围"), !within) << run.transcript;
  EXPECT_EQ(has(lines_of(run.file(kFiles302.book)), "A_j=0.8D"), within) << run.transcript;
}
ZOQ_CASE_TESTS(CircularJointClauses, CoreOnlyWhereTheClauseGivesIt, kCircleCases, check_circle);

// GB 50010 11.6.5 and 11.6.6 take ηj of 11.6.3: 1.50 only where the beam is at least
// half the column's width, 0.5D on a circular column. The section limit 0.3 ηj fc Aj /
// 0.85 in kN, with Aj of 11.6.5 (0.8D² where bb ≥ 0.5D, else 0.8D(bb + 0.5D)).
const CircleCase kCircleRestraintCases[] = {
    {"D 600 with Bb 299", 600, 299}, {"D 600 with Bb 300", 600, 300}, {"D 600 with Bb 301", 600, 301},
    {"D 500 with Bb 249", 500, 249}, {"D 500 with Bb 250", 500, 250},
};

void check_circle_restraint(const CircleCase& c) {
  Joint j;
  j.module = 302;
  j.bc = 0;
  j.hc = c.d;
  j.bb = c.bb;
  j.legs = 3;
  j.eta = 3;
  j.vj = "500";
  const ProgramRun run = run_in_process(script(j));
  const double d = c.d;
  const bool wide = 2 * c.bb >= c.d;
  const double aj = wide ? 0.8 * d * d : 0.8 * d * (c.bb + 0.5 * d);
  const double limit = 0.3 * (wide ? 1.5 : 1.0) * 14.3 * aj / 0.85 / 1000.0;
  const std::string line = "1025: 满足尺寸要求, 0.3ηj×Fc×Aj/0.85=";
  const size_t at = run.transcript.find(line);
  ASSERT_NE(at, std::string::npos) << run.transcript;
  EXPECT_NEAR(std::strtod(run.transcript.c_str() + at + line.size(), nullptr), limit, 0.51) << run.transcript;
  EXPECT_EQ(has(run.transcript, ", ηj应取1.00"), !wide) << run.transcript;
}
ZOQ_CASE_TESTS(CircularJointRestraint, EtaAsTheClauseAsks, kCircleRestraintCases, check_circle_restraint);

// ------------------------------------------------------------------ the circular core

using CircularCore = CalculationFixture;

TEST_F(CircularCore, LegsAcrossTheCore) {
  const struct {
    float d;
    int legs;
  } kLegs[] = {{250, 2}, {251, 3}, {400, 3}, {600, 4}, {601, 5}};
  for (const auto& c : kLegs) EXPECT_EQ(JCFZSOFGZ(c.d), c.legs) << c.d;
}

TEST_F(CircularCore, VolumetricRatioOfATieSet) {
  float c = 30.0f;
  // As1 50.27, Dcor 340, Acor 90792.2, lc 1099.6, Σl = 1099.6 + 680 = 1779.6.
  EXPECT_NEAR(CALRSVC(8, 400.0f, c, 100.0f), 0.009853f, 2e-6f);
  const std::vector<std::string> lines = book();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], R"($A_{cor}=\pi (D-2c)^2/4=3.1416\times(  400.- 60.)^2/4=      90792.mm^2$\\[9pt])");
  EXPECT_EQ(lines[1], R"(圆圈箍长度$l_c=\pi (D-2c+10)=3.1416\times(  400.-2\times 30.+10)=       1100.mm$\\[9pt])");
  EXPECT_EQ(lines[2], R"($D\leq 400mm$,\ 圆圈箍加上十字形拉筋后的总长度$\sum l=       1780.mm$\\[9pt])");
}

TEST_F(CircularCore, NoLengthLineAbove800AndTheCoverRaisedTo30) {
  float c = 20.0f;
  CALRSVC(8, 900.0f, c, 100.0f);
  EXPECT_EQ(c, 30.0f);
  EXPECT_EQ(book().size(), 3u);
}

// ------------------------------------------------------------------ read-back checks

struct InputCase {
  const char* name;
  std::string fields;
  std::vector<const char*> messages;
  bool calculated;
  const char* input;
};

const InputCase kInputCases[] = {
    {"303 worked", script(Joint{}, false), {}, true, "zoq-0303.TXT"},
    // bc/2 - bb/2 = 74.5 with Bb 251. Mended: the halves were cut to whole mm and 75 passed.
    {"303 Bb of 251 with e0 of 74", script(joint([](Joint& j) {
                                       j.bb = 251;
                                       j.e0 = 74;
                                     }),
                                           false),
     {}, true, "zoq-0303.TXT"},
    {"303 Bb of 251 with e0 of 75", script(joint([](Joint& j) {
                                       j.bb = 251;
                                       j.e0 = 75;
                                     }),
                                           false),
     {"message: 错误！: 输入的 e0 不能大于bc/2-bb/2！"}, false, "zoq-0303.TXT"},
    {"303 with a circle", script(joint([](Joint& j) { j.bc = 0; }), false),
     {"message: 错误！: 暂不能对圆截面柱节点进行受剪承载力复核！"}, false, "zoq-0303.TXT"},
    // Mended: only named in 302.
    {"302 circle of 280", script(joint([](Joint& j) {
                            j.module = 302;
                            j.bc = 0;
                            j.hc = 280;
                            j.legs = 3;
                          }),
                                 false),
     {"message: 错误！: 节点圆截面直径 D 不得小于 300 mm！"}, false, "zoq-0302.TXT"},
    {"302 one side with ηj 1.25", script(joint([](Joint& j) { j.module = 302; }), false) + "check 1060 1\npick 1039 2\n",
     {"message: 错误！: 单铡有梁节点的约束影响系数ηj不能大于1.0 ！"}, false, "zoq-0302.TXT"},
    {"303 one side with ηj 1.25", script(Joint{}, false) + "check 1060 1\npick 1039 2\n",
     {"message: 错误！: 单铡有梁节点的约束影响系数ηj不能大于1.0 ！"}, false, "zoq-0303.TXT"},
    // Mended: only named in 302 and 303.
    {"C20 with grade 400 ties", script(Joint{}, false) + "pick 1035 1\npick 1052 4\n",
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"}, false, "zoq-0303.TXT"},
    // Mended: the box informed and the joint was calculated with e0 = 0 (GB 50010 11.6.5 and
    // 11.6.6 give a circular joint where the axes coincide only).
    {"302 circle with an eccentricity", script(joint([](Joint& j) {
                                          j.module = 302;
                                          j.bc = 0;
                                          j.hc = 500;
                                          j.legs = 3;
                                          j.e0 = 50;
                                        }),
                                               false),
     {"message: 错误！: 暂不能计算圆截面柱与梁偏心的节点！"}, false, "zoq-0302.TXT"},
    {"302 circle with an eccentricity of -1", script(joint([](Joint& j) {
                                                j.module = 302;
                                                j.bc = 0;
                                                j.hc = 500;
                                                j.legs = 3;
                                                j.e0 = -1;
                                              }),
                                                     false),
     {"message: 错误！: 暂不能计算圆截面柱与梁偏心的节点！"}, false, "zoq-0302.TXT"},
    {"303 blank legs", script(Joint{}, false) + "set 1086\n", {"message: 错误！: 箍筋肢数不能小于 0 ！"}, false,
     "zoq-0303.TXT"},
    // No legs or one leg: the joint is checked with the ties it has (formerly refused).
    {"303 no legs", script(Joint{}, false) + "set 1086 0\n", {}, true, "zoq-0303.TXT"},
    {"303 one leg", script(Joint{}, false) + "set 1086 1\n", {}, true, "zoq-0303.TXT"},
    // Mended: the lines write the legs in I2 and the sizes in I4.
    {"303 N of a million kN", script(Joint{}, false) + "set 1043 1000000\n", {"message: 错误！: 轴力 N 太大 ！"}, false,
     "zoq-0303.TXT"},
    {"303 with 100 legs", script(Joint{}, false) + "set 1086 100\n", {"message: 错误！: 箍筋肢数太大 ！"}, false,
     "zoq-0303.TXT"},
    {"302 circle with blank legs", script(joint([](Joint& j) {
                                     j.module = 302;
                                     j.bc = 0;
                                     j.hc = 500;
                                   }),
                                          false) + "set 1086\n",
     {"message: 错误！: 箍筋肢数不能小于 0 ！"}, false, "zoq-0302.TXT"},
    {"302 beam of 10 m", script(joint([](Joint& j) { j.module = 302; }), false) + "set 1120 10000\n",
     {"message: 错误！: 输入的 Hb 太大 ！"}, false, "zoq-0302.TXT"},
    {"302 blank joint shear", script(joint([](Joint& j) { j.module = 302; }), false) + "set 1046\n",
     {"message: 错误！: 节点剪力 Vj 不能小于 0 ！"}, false, "zoq-0302.TXT"},
};

void check_read_back(const InputCase& c) {
  ProgramRun run = run_program(c.fields + "button 1048\nprint 1025\n");
  expect_read_back(run, c.messages, c.calculated, c.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_READ_BACK_CASES(JointCheck, kInputCases, check_read_back);

TEST(JointCheckDialog, AFileOf303SelectsItsSpacing) {
  ProgramRun run = run_with_files(
      "menu 40251\nprint 1097\nprint 1086\nprint 1103\nprint title\n",
      {{"zoq-0303.TXT", "  400,  400,  250,  500,   30,  300,    8,    0,  150,    4,    1\n"
                        "   40,   40,    0, 1.00,     1000.00,       20.00\n"}});
  EXPECT_TRUE(has(run.transcript, "1097: 150\n> print 1086\n1086: 4\n> print 1103\n1103: 1\n"
                                  "> print title\ntitle: ZOQ-303框架节点受剪承载力复核\n"))
      << run.transcript;
}

TEST(JointCheckDialog, ThePaneAndTheViewItemOf302) {
  ProgramRun run = run_program(script(joint([](Joint& j) { j.module = 302; })) +
                               "button 1124\nprint size\nbutton 2\nmenu 40084\nprint window\nclose child\n");
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 375\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果: 抗震框架节点计算.out\n|    框架节点配筋\n")) << run.transcript;
}

}  // namespace
}  // namespace zoq::test::joint_check_test
